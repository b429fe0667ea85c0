#pragma once
// The engine's calls between peers. A game runs offline (this peer is neither server nor
// client), as the server, or as a client of one server; clients talk only to the server, which
// passes their calls on.
//
// A call names a method that components describe with `Remote` (see TypeDescription) and goes to
// every component of the identity's object that has it: to all peers (here at once too), to the
// others, to one peer, or to all and kept: run here, then kept by the server for peers that
// join later, the latest call only per name and identity. Objects created over the network by
// template path are kept the same way until their identity goes.
//
// Receivers drop, with one log line per peer and name: unknown names and identities, arguments
// of other types, non-finite numbers, zero rotations, calls the sender may not make (see
// RemoteSender), creations not owned by their sender, on a used id or of an unusable path.
//
//   auto& net = engine.Module<engine::PeerNetwork>();
//   net.Call(identity, "Attacking", engine::CallTarget::All, {position, rotation});
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/network/NetMessage.h"
#include "engine/network/NetworkTransport.h"

namespace engine {

class GameObject;
class NetworkIdentity;

class PeerNetwork : public EngineModule {
 public:
  enum class Mode { Offline, Server, Client };
  static constexpr int32_t kServerPeer = 0;
  // Ids of created objects: the creating peer's block, (peer + 1) × kViewBlock + a number.
  static constexpr int32_t kViewBlock = 1000000;

  explicit PeerNetwork(Engine& engine);
  ~PeerNetwork() override;

  Mode CurrentMode() const { return mode_; }
  bool IsServer() const { return mode_ == Mode::Server; }
  bool IsClient() const { return mode_ == Mode::Client; }
  bool Offline() const { return mode_ == Mode::Offline; }
  // 0 on the server and offline; a client's number once the server has named it, else -1.
  int32_t MyPeer() const { return my_peer_; }
  // The connected peers: the clients on the server, the server on a named client.
  std::vector<int32_t> Peers() const;

  void StartServer(std::unique_ptr<NetworkTransport> transport);
  void Connect(std::unique_ptr<NetworkTransport> transport);
  // Back to offline; the server forgets what it kept.
  void Disconnect();

  void Call(NetworkIdentity& identity, std::string_view name, CallTarget target, NetArgs args = {});
  void CallOne(NetworkIdentity& identity, std::string_view name, int32_t peer, NetArgs args = {});

  // Creates the template here and on every peer, owned by this peer, in `group`; the root must
  // carry a NetworkIdentity. Null (and a log line) otherwise.
  GameObject* Instantiate(std::string_view path, const glm::vec3& position, const glm::quat& rotation,
                          int32_t group);

  // The server's kept calls (and creations, for a group) of one identity, sent by one peer, or of
  // one group; nothing elsewhere.
  void RemoveKeptCalls(int32_t viewId);
  void RemoveKeptCallsOfPeer(int32_t peer);
  void RemoveKeptCallsOfGroup(int32_t group);
  size_t KeptCount() const { return kept_.size(); }

  // Identities by view id (NetworkIdentity registers itself).
  void Register(NetworkIdentity& identity);
  void Unregister(NetworkIdentity& identity);
  NetworkIdentity* Find(int32_t viewId) const;

  // Whether a template path from a peer may be looked up: relative, no "..", no backslash or
  // control characters, not empty, at most 256 bytes.
  static bool UsablePath(std::string_view path);

  // The messages of one poll (what the frame-start step does), for tests and the fuzzed input.
  void Poll();

 private:
  struct Kept {
    NetMessage message;
    int32_t group = 0;
  };

  void Receive(int32_t from, std::string_view bytes);
  void ReceiveCall(NetMessage& message);
  void ReceiveCreate(NetMessage& message);
  // The identity a received call reaches when it may run there; null (logged) otherwise.
  NetworkIdentity* Accept(const NetMessage& message);
  bool AcceptCreate(const NetMessage& message);
  GameObject* Create(const NetMessage& message);
  void RunHere(NetworkIdentity& identity, const std::string& name, const NetArgs& args);
  void SendTo(int32_t peer, const NetMessage& message);
  void SendToClients(const NetMessage& message, int32_t except);
  void Keep(const NetMessage& message, int32_t group);
  void Joined(ConnectionId connection);
  void Left(ConnectionId connection);
  void Drop(int32_t peer, const std::string& name, std::string_view reason);

  Engine& engine_;
  Engine::HookId hook_ = 0;
  Mode mode_ = Mode::Offline;
  std::unique_ptr<NetworkTransport> transport_;
  int32_t my_peer_ = kServerPeer;
  int32_t next_peer_ = 1;
  int32_t next_view_ = 1;
  std::map<ConnectionId, int32_t> peer_of_;
  std::map<int32_t, ConnectionId> connection_of_;
  std::unordered_map<int32_t, NetworkIdentity*> identities_;
  std::vector<Kept> kept_;
  std::set<std::pair<int32_t, std::string>> logged_;
};

}  // namespace engine
