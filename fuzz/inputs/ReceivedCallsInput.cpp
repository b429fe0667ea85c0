// Messages between peers: each a 16-bit little-endian length and its bytes, sent by a client to
// a server that passes what it takes on to a second client.
#include "FuzzInputs.h"
#include "FuzzServices.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/network/InMemoryTransport.h"
#include "engine/network/NetMessage.h"
#include "engine/network/NetworkIdentity.h"
#include "engine/network/PeerNetwork.h"

namespace fuzz {
namespace {

// Receives the remote calls. The four methods differ in who may send them, and their arguments go
// into the transform or the totals, so received values are really used.
struct FuzzedPeerTarget : engine::Component {
  static void Describe(engine::TypeDescription& t) {
    t.Remote("Pose", &FuzzedPeerTarget::Pose, engine::RemoteSender::Owner);
    t.Remote("Numbers", &FuzzedPeerTarget::Numbers, engine::RemoteSender::OwnerOrServer);
    t.Remote("Words", &FuzzedPeerTarget::Words);
    t.Remote("Gone", &FuzzedPeerTarget::Gone, engine::RemoteSender::Server);
  }
  void Pose(const glm::vec3& p, const glm::quat& q) {
    // The rotation comes off the wire with any length, so it is normalized first. glm turns a zero
    // quaternion into the identity.
    transform().SetPositionAndRotation(p, glm::normalize(q));
  }
  void Numbers(int32_t i, float f) { sum += static_cast<double>(i) + f; }
  void Words(const std::string& text, bool flag) { length += text.size() + (flag ? 1 : 0); }
  // Removes the object that is handling the call, so later messages for it find no target.
  void Gone() { engine().Remove(&gameObject()); }
  double sum = 0;
  size_t length = 0;
};

void AddPeerTarget(engine::Engine& e) {
  e.Templates().Register("Fuzz/Peer", [](engine::GameObject& root) {
    root.AddComponent<engine::NetworkIdentity>();
    root.AddComponent<FuzzedPeerTarget>();
  });
  // Startup is held back until the view id is set. Both engines use id 5, so a message names the
  // same object on either side.
  e.HoldLifecycle();
  auto* object = e.CreateObject("target");
  object->AddComponent<engine::NetworkIdentity>()->viewId = 5;
  object->AddComponent<FuzzedPeerTarget>();
  e.ReleaseLifecycle();
}

}  // namespace

void ReceivedCalls(std::string_view bytes) {
  FuzzServices services;
  auto hub = std::make_shared<engine::InMemoryHub>();
  engine::Engine server;
  engine::Engine client;
  AddPeerTarget(server);
  AddPeerTarget(client);
  server.Module<engine::PeerNetwork>().StartServer(hub->Host());
  client.Module<engine::PeerNetwork>().Connect(hub->Join());
  // A bare transport end without an engine, so its bytes go out exactly as given.
  auto rogue = hub->Join();
  auto step = [&] {
    server.Step(0.02f);
    client.Step(0.02f);
  };
  step();
  engine::ConnectionId connection = 0;
  // Polling after the first step yields the connection id that Send needs.
  for (const auto& event : rogue->Poll()) connection = event.connection;
  size_t pos = 0;
  int sent = 0;
  while (pos + 2 <= bytes.size() && sent < 64) {
    // Bytes 05 01 give 5 | 256 = 261. The uint8_t casts keep bytes from 0x80 up from becoming
    // negative.
    const size_t n =
        static_cast<uint8_t>(bytes[pos]) | (static_cast<size_t>(static_cast<uint8_t>(bytes[pos + 1])) << 8);
    pos += 2;
    // A length past the end takes what is left, and a length of 0 sends an empty message.
    const std::string_view message = bytes.substr(pos, std::min(n, bytes.size() - pos));
    pos += message.size();
    if (const auto decoded = engine::Decode(message))
      Check(engine::Encode(*decoded) == message, "a message does not encode back to its bytes");
    rogue->Send(connection, std::string(message));
    ++sent;
    if (sent % 8 == 0) step();
  }
  // Delivers the last batch of fewer than eight, then gives relayed messages another frame.
  step();
  step();
  rogue->Poll();
}

}  // namespace fuzz
