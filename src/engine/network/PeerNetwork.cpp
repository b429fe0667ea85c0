/*
 * Carries method calls and object creations between peers and, on the server, replays the kept
 * ones to newcomers. Poll, hooked to the start of each frame, turns transport events into Joined,
 * Left and Receive. Received calls and creations pass Accept or AcceptCreate before they run here;
 * the server then passes them on and keeps those meant for later peers. Local ones enter through
 * Call, CallOne and Instantiate. peer_of_ and connection_of_ mirror each other and change
 * together, and identities_ holds plain pointers, so an identity has to unregister before it goes.
 */
#include "engine/network/PeerNetwork.h"

#include <algorithm>

#include "engine/Diagnostics.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/TypeRegistry.h"
#include "engine/network/NetworkIdentity.h"

namespace engine {
namespace {

bool SenderMay(RemoteSender rule, int32_t sender, int32_t owner) {
  switch (rule) {
    case RemoteSender::Anyone: return true;
    case RemoteSender::Owner: return sender == owner;
    case RemoteSender::OwnerOrServer: return sender == owner || sender == PeerNetwork::kServerPeer;
    case RemoteSender::Server: return sender == PeerNetwork::kServerPeer;
  }
  // A value outside the enumerators grants nothing.
  return false;
}

// Peer 3 owns 4000007, since 4000007 / 1000000 = 4 = 3 + 1 with remainder 7. Ids below kViewBlock
// belong to no peer: they would need peer -1, which the first test refuses.
bool OwnedBy(int32_t viewId, int32_t peer) {
  return peer >= 0 && viewId / PeerNetwork::kViewBlock == peer + 1 && viewId % PeerNetwork::kViewBlock != 0;
}

// The remotes of `name` on the object's live components, in component order.
std::vector<std::pair<Ref<Component>, const RemoteInfo*>> RemotesOf(GameObject& object,
                                                                    std::string_view name) {
  std::vector<std::pair<Ref<Component>, const RemoteInfo*>> found;
  for (const auto& c : object.AllComponents()) {
    if (!c->IsAlive()) continue;
    if (const RemoteInfo* info = c->Type().description.FindRemote(name))
      found.emplace_back(Ref<Component>(c.get()), info);
  }
  return found;
}

// Count and types must agree exactly; nothing is converted, so an int sent for a float is a
// mismatch.
bool TypesMatch(const RemoteInfo& info, const NetArgs& args) {
  if (info.types.size() != args.size()) return false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (TypeOf(args[i]) != info.types[i]) return false;
  }
  return true;
}

}  // namespace

PeerNetwork::PeerNetwork(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(Phase::FrameStart, [this] { Poll(); });
}

// The hook's lambda holds `this`, so it must not outlive the module.
PeerNetwork::~PeerNetwork() { engine_.RemoveHook(hook_); }

std::vector<int32_t> PeerNetwork::Peers() const {
  std::vector<int32_t> peers;
  for (const auto& [peer, connection] : connection_of_) peers.push_back(peer);
  return peers;
}

void PeerNetwork::StartServer(std::unique_ptr<NetworkTransport> transport) {
  // Ends any earlier session first; a null transport therefore leaves this peer offline.
  Disconnect();
  if (!transport) return;
  transport_ = std::move(transport);
  mode_ = Mode::Server;
  my_peer_ = kServerPeer;
  next_peer_ = 1;
}

void PeerNetwork::Connect(std::unique_ptr<NetworkTransport> transport) {
  Disconnect();
  if (!transport) return;
  transport_ = std::move(transport);
  mode_ = Mode::Client;
  // -1 marks a client still waiting for its Welcome: Receive takes a number only in this state,
  // and Instantiate refuses until it has one.
  my_peer_ = -1;
}

// Connections are closed through peer_of_, so this has to happen before the map and the transport
// go. identities_ stays, as the objects live on, and next_view_ runs on rather than starting again
// at 1.
void PeerNetwork::Disconnect() {
  if (transport_) {
    for (const auto& [connection, peer] : peer_of_) transport_->Close(connection);
  }
  transport_.reset();
  peer_of_.clear();
  connection_of_.clear();
  kept_.clear();
  mode_ = Mode::Offline;
  my_peer_ = kServerPeer;
}

// ---------------------------------------------------------------- identities

void PeerNetwork::Register(NetworkIdentity& identity) {
  if (identity.registered_) return;
  // emplace leaves an existing entry alone, so the first holder of an id keeps it. The later one
  // stays unregistered, and its Unregister does nothing.
  auto [it, added] = identities_.emplace(identity.viewId, &identity);
  if (!added) {
    Report(LogLevel::Warning, "network: view id " + std::to_string(identity.viewId) + " of " +
                                  identity.gameObject().Name() +
                                  " is already in use; the copy is not on the network");
    return;
  }
  identity.registered_ = true;
}

void PeerNetwork::Unregister(NetworkIdentity& identity) {
  if (!identity.registered_) return;
  identity.registered_ = false;
  auto it = identities_.find(identity.viewId);
  if (it != identities_.end() && it->second == &identity) identities_.erase(it);
  // A created object takes its creation and its kept calls with it.
  if (IsServer() && identity.created_) {
    const int32_t id = identity.viewId;
    std::erase_if(kept_, [id](const Kept& k) { return k.message.viewId == id; });
  }
}

NetworkIdentity* PeerNetwork::Find(int32_t viewId) const {
  auto it = identities_.find(viewId);
  return it == identities_.end() ? nullptr : it->second;
}

bool PeerNetwork::UsablePath(std::string_view path) {
  if (path.size() > 256 || !IsSafeRelativePath(path)) return false;
  // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there and
  // count as a control character.
  return std::none_of(path.begin(), path.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// ---------------------------------------------------------------- calls

void PeerNetwork::RunHere(NetworkIdentity& identity, const std::string& name, const NetArgs& args) {
  const auto remotes = RemotesOf(identity.gameObject(), name);
  if (remotes.empty()) {
    Drop(my_peer_, name, "no component of " + identity.gameObject().Name() + " has it");
    return;
  }
  for (const auto& [component, info] : remotes) {
    // Components sharing a remote name are checked one by one; a mismatch skips that component and
    // the rest still run.
    if (!TypesMatch(*info, args)) {
      Drop(my_peer_, name, "its arguments differ from the method's");
      continue;
    }
    // An earlier method in this loop may have removed this component, hence the Ref and the check.
    if (Component* c = component.Get()) info->call(*c, args);
  }
}

void PeerNetwork::Call(NetworkIdentity& identity, std::string_view name, CallTarget target, NetArgs args) {
  NetMessage message;
  message.kind = NetMessageKind::Call;
  message.sender = my_peer_;
  message.viewId = identity.viewId;
  message.target = target;
  message.name = std::string(name);
  message.args = std::move(args);
  // Read before RunHere, because the called method may remove the identity's object.
  const int32_t group = identity.group;
  if (target == CallTarget::All || target == CallTarget::AllKept)
    RunHere(identity, message.name, message.args);
  // One names no peer here, so nothing is sent; CallOne is the way to reach a single peer.
  if (Offline() || target == CallTarget::One) return;
  if (IsServer()) {
    if (target == CallTarget::AllKept) Keep(message, group);
    // Clients are numbered from 1, so excepting the server's 0 reaches all of them.
    SendToClients(message, kServerPeer);
  } else {
    SendTo(kServerPeer, message);
  }
}

void PeerNetwork::CallOne(NetworkIdentity& identity, std::string_view name, int32_t peer, NetArgs args) {
  // Offline my_peer_ is 0, so a call to the server's number runs here then too.
  if (peer == my_peer_) {
    RunHere(identity, std::string(name), args);
    return;
  }
  if (Offline()) return;
  NetMessage message;
  message.kind = NetMessageKind::Call;
  message.sender = my_peer_;
  message.viewId = identity.viewId;
  message.target = CallTarget::One;
  message.peer = peer;
  message.name = std::string(name);
  message.args = std::move(args);
  // A client hands the call to the server, which reads message.peer in ReceiveCall and forwards
  // it.
  SendTo(IsServer() ? peer : kServerPeer, message);
}

// A newer call takes the older one's place but moves to the end: after Create, "Open", "Color",
// another "Open" leaves Create, "Color", "Open". Replay thus follows the order of the latest
// calls, with the creation still ahead of them. Creations are only appended.
void PeerNetwork::Keep(const NetMessage& message, int32_t group) {
  if (message.kind == NetMessageKind::Call) {
    std::erase_if(kept_, [&message](const Kept& k) {
      return k.message.kind == NetMessageKind::Call && k.message.viewId == message.viewId &&
             k.message.name == message.name;
    });
  }
  kept_.push_back(Kept{message, group});
}

void PeerNetwork::RemoveKeptCalls(int32_t viewId) {
  if (!IsServer()) return;
  std::erase_if(kept_, [viewId](const Kept& k) {
    // Creations are left in place, so later peers still get the object without its calls.
    return k.message.kind == NetMessageKind::Call && k.message.viewId == viewId;
  });
}

void PeerNetwork::RemoveKeptCallsOfPeer(int32_t peer) {
  if (!IsServer()) return;
  std::erase_if(kept_, [peer](const Kept& k) {
    return k.message.kind == NetMessageKind::Call && k.message.sender == peer;
  });
}

void PeerNetwork::RemoveKeptCallsOfGroup(int32_t group) {
  if (!IsServer()) return;
  std::erase_if(kept_, [group](const Kept& k) { return k.group == group; });
}

// ---------------------------------------------------------------- creation

GameObject* PeerNetwork::Instantiate(std::string_view path, const glm::vec3& position,
                                     const glm::quat& rotation, int32_t group) {
  // With my_peer_ at -1 the id would fall in block 0, which OwnedBy grants to no peer.
  if (IsClient() && my_peer_ < 0) {
    Report(LogLevel::Warning,
           "network: cannot create " + std::string(path) + " before the server has named this peer");
    return nullptr;
  }
  // Numbers run from 1 to 999999, so peer 2 creates 3000001 to 3999999; one more would enter the
  // next peer's block.
  if (next_view_ >= kViewBlock) {
    Report(LogLevel::Warning, "network: this peer has created as many objects as it can");
    return nullptr;
  }
  NetMessage message;
  message.kind = NetMessageKind::Create;
  message.sender = my_peer_;
  message.viewId = (my_peer_ + 1) * kViewBlock + next_view_;
  message.group = group;
  message.path = std::string(path);
  message.position = position;
  message.rotation = rotation;
  // Created here first: a failure uses up no number and nothing is kept or sent.
  GameObject* object = Create(message);
  if (object == nullptr) return nullptr;
  ++next_view_;
  if (IsServer()) {
    Keep(message, group);
    SendToClients(message, kServerPeer);
  } else if (IsClient()) {
    SendTo(kServerPeer, message);
  }
  return object;
}

// Serves both local and received creations; the message's sender becomes the owner.
GameObject* PeerNetwork::Create(const NetMessage& message) {
  GameObject* object =
      engine_.Templates().Instantiate(message.path, message.position, message.rotation, nullptr);
  if (object == nullptr) return nullptr;
  auto* identity = object->GetComponent<NetworkIdentity>();
  if (identity == nullptr) {
    Report(LogLevel::Warning, "network: " + message.path + " carries no NetworkIdentity and is not created");
    engine_.Remove(object);
    return nullptr;
  }
  // The identity may have registered itself under the template's own id while being instantiated.
  // Unregister looks it up by viewId, so it has to run before the new id is written.
  if (identity->registered_) Unregister(*identity);
  identity->viewId = message.viewId;
  identity->group = message.group;
  identity->owner_ = message.sender;
  identity->created_ = true;
  Register(*identity);
  return object;
}

// ---------------------------------------------------------------- receiving

void PeerNetwork::Poll() {
  if (!transport_) return;
  auto events = transport_->Poll();
  for (auto& event : events) {
    // Handling an event can end the session, as Left does on a client or a called method by way of
    // Disconnect. The remaining events are then dropped; the list is a local copy and outlives the
    // transport.
    if (!transport_) return;
    switch (event.kind) {
      case TransportEvent::Kind::Connected: Joined(event.connection); break;
      case TransportEvent::Kind::Disconnected: Left(event.connection); break;
      case TransportEvent::Kind::Data: {
        auto it = peer_of_.find(event.connection);
        // Data from a connection without a peer number is ignored.
        if (it != peer_of_.end()) Receive(it->second, event.bytes);
        break;
      }
    }
  }
}

void PeerNetwork::Joined(ConnectionId connection) {
  if (IsClient()) {
    peer_of_[connection] = kServerPeer;
    connection_of_[kServerPeer] = connection;
    return;
  }
  // Numbers only count up while the server runs, so a newcomer never inherits the number, and with
  // it the objects, of a peer that left.
  const int32_t peer = next_peer_++;
  peer_of_[connection] = peer;
  connection_of_[peer] = connection;
  NetMessage welcome;
  welcome.kind = NetMessageKind::Welcome;
  welcome.peer = peer;
  // The Welcome goes first, and the transport keeps order, so the client knows its number before
  // the replay. Kept messages follow oldest first, which puts an object's creation before the
  // calls on it.
  transport_->Send(connection, Encode(welcome));
  for (const Kept& k : kept_) transport_->Send(connection, Encode(k.message));
}

// On the server only the connection is forgotten; messages kept from that peer stay until they are
// removed separately.
void PeerNetwork::Left(ConnectionId connection) {
  auto it = peer_of_.find(connection);
  if (it == peer_of_.end()) return;
  connection_of_.erase(it->second);
  peer_of_.erase(it);
  if (IsClient()) {
    // The server is gone: this peer plays on alone.
    transport_.reset();
    mode_ = Mode::Offline;
    my_peer_ = kServerPeer;
  }
}

void PeerNetwork::Receive(int32_t from, std::string_view bytes) {
  auto decoded = Decode(bytes);
  if (!decoded) {
    Drop(from, "<unreadable>", "it cannot be read");
    return;
  }
  NetMessage& message = *decoded;
  // Overwrites whatever sender the bytes claimed, which the ownership checks below rely on. A
  // client leaves it as the server passed it on.
  if (IsServer()) message.sender = from;  // a client speaks only for itself
  switch (message.kind) {
    case NetMessageKind::Welcome:
      if (IsClient() && from == kServerPeer && my_peer_ < 0 && message.peer > 0) {
        my_peer_ = message.peer;
      } else {
        Drop(from, "<welcome>", "only a server names a peer, once");
      }
      break;
    case NetMessageKind::Call: ReceiveCall(message); break;
    case NetMessageKind::Create: ReceiveCreate(message); break;
  }
}

// Looks for the identity, then the method, then checks argument types, values and the sender's
// right, stopping at the first failure.
NetworkIdentity* PeerNetwork::Accept(const NetMessage& message) {
  NetworkIdentity* identity = Find(message.viewId);
  if (identity == nullptr || !identity->IsAlive()) {
    Drop(message.sender, message.name, "no object has view id " + std::to_string(message.viewId));
    return nullptr;
  }
  const auto remotes = RemotesOf(identity->gameObject(), message.name);
  if (remotes.empty()) {
    Drop(message.sender, message.name, "no component of " + identity->gameObject().Name() + " has it");
    return nullptr;
  }
  // Only the first component's signature is compared here; RunHere compares each one again.
  const RemoteInfo& info = *remotes.front().second;
  if (!TypesMatch(info, message.args)) {
    Drop(message.sender, message.name, "its arguments differ from the method's");
    return nullptr;
  }
  for (const NetValue& value : message.args) {
    if (!Usable(value)) {
      Drop(message.sender, message.name, "it carries a number that is not finite or a zero rotation");
      return nullptr;
    }
  }
  // Every component with this remote must allow the sender; a single refusal stops the call for
  // the whole object.
  for (const auto& [component, remote] : remotes) {
    if (!SenderMay(remote->sender, message.sender, identity->Owner())) {
      Drop(message.sender, message.name, "that peer may not make it");
      return nullptr;
    }
  }
  return identity;
}

void PeerNetwork::ReceiveCall(NetMessage& message) {
  if (IsServer() && message.target == CallTarget::One && message.peer != kServerPeer) {
    // Passed on unseen by the game here, once it is a call the receiver could take.
    if (Accept(message) != nullptr && connection_of_.contains(message.peer)) SendTo(message.peer, message);
    return;
  }
  NetworkIdentity* identity = Accept(message);
  if (identity == nullptr) return;
  // Copied now, since the call may remove the object and leave `identity` dangling.
  const int32_t group = identity->group;
  RunHere(*identity, message.name, message.args);
  if (!IsServer() || message.target == CallTarget::One) return;
  // Looked up again because the call may have removed its own object; a kept call would then reach
  // nothing on later peers.
  if (message.target == CallTarget::AllKept && Find(message.viewId) != nullptr) Keep(message, group);
  // The sender is left out: for All and AllKept it has already run the call, and for Others it
  // must not.
  SendToClients(message, message.sender);
}

bool PeerNetwork::AcceptCreate(const NetMessage& message) {
  // Shortened because the path comes from a peer and may be far longer than a log line should be.
  const std::string what = "<create " + message.path.substr(0, 64) + ">";
  if (!OwnedBy(message.viewId, message.sender)) {
    Drop(message.sender, what, "its view id is not the sender's");
    return false;
  }
  if (Find(message.viewId) != nullptr) {
    Drop(message.sender, what, "its view id is in use");
    return false;
  }
  // UsablePath comes first, so an unusable path never reaches the template lookup.
  if (!UsablePath(message.path) || !engine_.Templates().Exists(message.path)) {
    Drop(message.sender, what, "no template has that path");
    return false;
  }
  if (!Usable(message.position) || !Usable(message.rotation)) {
    Drop(message.sender, what, "its place is not finite or its rotation zero");
    return false;
  }
  return true;
}

void PeerNetwork::ReceiveCreate(NetMessage& message) {
  if (!AcceptCreate(message)) return;
  // Kept and passed on only once it exists here, so a failed creation goes no further.
  if (Create(message) == nullptr) return;
  if (!IsServer()) return;
  Keep(message, message.group);
  SendToClients(message, message.sender);
}

void PeerNetwork::SendTo(int32_t peer, const NetMessage& message) {
  auto it = connection_of_.find(peer);
  if (it == connection_of_.end() || !transport_) return;
  transport_->Send(it->second, Encode(message));
}

void PeerNetwork::SendToClients(const NetMessage& message, int32_t except) {
  if (!transport_) return;
  // Encoded once, as every client gets the same bytes.
  const std::string bytes = Encode(message);
  for (const auto& [peer, connection] : connection_of_) {
    if (peer != except) transport_->Send(connection, bytes);
  }
}

void PeerNetwork::Drop(int32_t peer, const std::string& name, std::string_view reason) {
  // The reason is not part of the key: a second drop of the same name from the same peer is silent
  // even if its cause differs.
  if (!logged_.emplace(peer, name).second) return;
  Report(LogLevel::Warning, "network: dropped \"" + name.substr(0, 64) + "\" from peer " +
                                std::to_string(peer) + ": " + std::string(reason));
}

}  // namespace engine
