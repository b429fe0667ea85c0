/*
 * Runs network peers in one process, each with its own engine, and checks where remote calls
 * arrive, who may make them and what a late joiner is sent. Peer 0 hosts, others join, and a call
 * is made while the scope of the calling peer is held. Frames then lets the messages travel.
 * NetProbe notes the calls it gets, and the tests compare those notes on the peers. The last
 * fixture talks to the server in raw messages to check what it refuses.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Templates.h"
#include "engine/network/NetworkIdentity.h"
#include "engine/network/PeerNetwork.h"
#include "support/NetworkPeers.h"

namespace vorlane::testing {
namespace {

using engine::CallTarget;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes every call it receives as "name:args".
struct NetProbe : engine::Component {
  // The third argument says whose calls a receiver takes. Say names none, and a client may call it
  // on an object the server owns.
  static void Describe(engine::TypeDescription& t) {
    t.Remote("Move", &NetProbe::Move, engine::RemoteSender::Owner);
    t.Remote("State", &NetProbe::State, engine::RemoteSender::OwnerOrServer);
    t.Remote("Hit", &NetProbe::Hit, engine::RemoteSender::Server);
    t.Remote("Say", &NetProbe::Say);
    t.Remote("Die", &NetProbe::Die, engine::RemoteSender::Server);
  }
  void Move(const glm::vec3& p, const glm::quat&) { calls.push_back("Move:" + std::to_string(p.x)); }
  void State(int32_t hp) { calls.push_back("State:" + std::to_string(hp)); }
  void Hit(float amount) { calls.push_back("Hit:" + std::to_string(static_cast<int>(amount))); }
  void Say(const std::string& text, bool loud) { calls.push_back("Say:" + text + (loud ? "!" : "")); }
  // The note comes before the removal. The tests that send Die look the probe up again or hold a
  // Ref, since a plain pointer may no longer be valid.
  void Die() {
    calls.push_back("Die");
    engine().Remove(&gameObject());
  }
  std::vector<std::string> calls;
};

constexpr const char* kCreated = "Test/NetProbe";

class PeerNetworkTest : public ::testing::Test {
 protected:
  // The template is registered on every peer under the same path, since a creation message carries
  // the path and not the object.
  explicit PeerNetworkTest(int count = 3) : peers(count) {
    for (size_t i = 0; i < peers.Count(); ++i) {
      auto scope = peers.Use(i);
      peers[i].engine->Templates().Register(kCreated, [](engine::GameObject& root) {
        root.AddComponent<engine::NetworkIdentity>();
        root.AddComponent<NetProbe>();
      });
    }
  }

  // The scene object every peer has, with the same view id, owned by the server.
  NetProbe* SceneObject(size_t i, int32_t viewId = 5) {
    auto scope = peers.Use(i);
    auto& e = *peers[i].engine;
    // Held so that the view id and the probe are in place before the object's lifecycle steps run.
    e.HoldLifecycle();
    auto* object = e.CreateObject("zombie");
    object->AddComponent<engine::NetworkIdentity>()->viewId = viewId;
    auto* probe = object->AddComponent<NetProbe>();
    e.ReleaseLifecycle();
    return probe;
  }
  static engine::NetworkIdentity& Id(NetProbe* p) {
    return *p->gameObject().GetComponent<engine::NetworkIdentity>();
  }
  // Null when the peer has no object with that id, which is how the tests see a removal.
  static NetProbe* FindView(NetworkPeers::Peer& peer, int32_t viewId) {
    auto* identity = peer.Network().Find(viewId);
    return identity ? identity->gameObject().GetComponent<NetProbe>() : nullptr;
  }

  NetworkPeers peers;
};

TEST_F(PeerNetworkTest, offline_a_call_to_all_runs_here_at_once_and_one_to_the_others_nowhere) {
  NetProbe* probe = SceneObject(0);
  auto scope = peers.Use(0);
  auto& net = peers[0].Network();
  EXPECT_TRUE(net.Offline());
  EXPECT_TRUE(Id(probe).IsMine());
  net.Call(Id(probe), "State", CallTarget::All, {int32_t{7}});
  net.Call(Id(probe), "State", CallTarget::Others, {int32_t{8}});
  net.Call(Id(probe), "State", CallTarget::AllKept, {int32_t{9}});
  EXPECT_THAT(probe->calls, ElementsAre("State:7", "State:9"));
  EXPECT_EQ(net.KeptCount(), 0u);
}

TEST_F(PeerNetworkTest, the_server_names_each_client_and_owns_the_scene_objects) {
  peers.Host(0);
  peers.Join(1);
  peers.Join(2);
  EXPECT_EQ(peers[1].Network().MyPeer(), 1);
  EXPECT_EQ(peers[2].Network().MyPeer(), 2);
  EXPECT_THAT(peers[0].Network().Peers(), ElementsAre(1, 2));
  NetProbe* on_server = SceneObject(0);
  NetProbe* on_client = SceneObject(1);
  EXPECT_TRUE(Id(on_server).IsMine());
  EXPECT_FALSE(Id(on_client).IsMine());
}

TEST_F(PeerNetworkTest, calls_reach_all_the_others_or_one_peer_through_the_server) {
  peers.Host(0);
  peers.Join(1);
  peers.Join(2);
  NetProbe* p[3] = {SceneObject(0), SceneObject(1), SceneObject(2)};
  {
    auto scope = peers.Use(1);
    peers[1].Network().Call(Id(p[1]), "Say", CallTarget::All, {std::string("all"), true});
    peers[1].Network().Call(Id(p[1]), "Say", CallTarget::Others, {std::string("others"), false});
    peers[1].Network().CallOne(Id(p[1]), "Say", 2, {std::string("two"), false});
  }
  // A call from peer 1 to peer 2 goes by way of the server, which makes two hops, so one frame may
  // not be enough.
  peers.Frames(3);
  EXPECT_THAT(p[0]->calls, ElementsAre("Say:all!", "Say:others"));
  EXPECT_THAT(p[1]->calls, ElementsAre("Say:all!"));
  EXPECT_THAT(p[2]->calls, ElementsAre("Say:all!", "Say:others", "Say:two"));
}

TEST_F(PeerNetworkTest, a_late_joiner_gets_only_the_latest_kept_call_per_name_and_identity) {
  peers.Host(0);
  peers.Join(1);
  NetProbe* server = SceneObject(0);
  SceneObject(1);
  {
    auto scope = peers.Use(0);
    for (int32_t hp : {20, 15, 10}) peers[0].Network().Call(Id(server), "State", CallTarget::AllKept, {hp});
    peers[0].Network().Call(Id(server), "Hit", CallTarget::AllKept, {3.0f});
  }
  peers.Frames(2);
  EXPECT_THAT(FindView(peers[1], 5)->calls, ElementsAre("State:20", "State:15", "State:10", "Hit:3"));
  // Made before the join, so that the kept calls for view id 5 find an object. Of 20, 15 and 10 it
  // gets 10 alone, as a later State replaces the earlier one.
  NetProbe* late = SceneObject(2);
  peers.Join(2);
  peers.Frames(2);
  EXPECT_THAT(late->calls, ElementsAre("State:10", "Hit:3"));
}

TEST_F(PeerNetworkTest, kept_calls_go_by_identity_peer_or_group_and_only_on_the_server) {
  peers.Host(0);
  peers.Join(1);
  NetProbe* a = SceneObject(0, 5);
  NetProbe* b = SceneObject(0, 6);
  Id(b).group = 1;
  NetProbe* a1 = SceneObject(1, 5);
  SceneObject(1, 6);
  {
    auto scope = peers.Use(1);
    peers[1].Network().Call(Id(a1), "Say", CallTarget::AllKept, {std::string("from one"), false});
    peers[1].Network().RemoveKeptCalls(5);  // a client keeps nothing to remove
  }
  peers.Frames(2);
  auto scope = peers.Use(0);
  auto& net = peers[0].Network();
  net.Call(Id(a), "State", CallTarget::AllKept, {int32_t{1}});
  net.Call(Id(b), "State", CallTarget::AllKept, {int32_t{2}});
  // Kept are Say on 5 from peer 1, and State on 5 and on 6 from the server. Dropping peer 1 takes
  // Say and leaves 2, dropping group 1 takes the call on 6 and leaves 1, dropping view id 5 leaves
  // 0.
  ASSERT_EQ(net.KeptCount(), 3u);
  net.RemoveKeptCallsOfPeer(1);
  EXPECT_EQ(net.KeptCount(), 2u);
  net.RemoveKeptCallsOfGroup(1);
  EXPECT_EQ(net.KeptCount(), 1u);
  net.RemoveKeptCalls(5);
  EXPECT_EQ(net.KeptCount(), 0u);
}

TEST_F(PeerNetworkTest,
       an_object_created_by_a_client_is_owned_by_it_on_every_peer_and_reaches_a_late_joiner) {
  peers.Host(0);
  peers.Join(1);
  int32_t id = 0;
  {
    auto scope = peers.Use(1);
    auto* created = peers[1].Network().Instantiate(kCreated, {1, 0, 2}, glm::quat(1, 0, 0, 0), 0);
    ASSERT_NE(created, nullptr);
    auto* identity = created->GetComponent<engine::NetworkIdentity>();
    id = identity->viewId;
    // The id comes from a block that belongs to the creating peer, and peer 1 gets 2 * kViewBlock
    // + 1 as its first. The server can thus refuse a creation with an id from outside the sender's
    // block, as a later test checks.
    EXPECT_EQ(id, 2 * engine::PeerNetwork::kViewBlock + 1);
    EXPECT_TRUE(identity->IsMine());
    // Kept right after the creation, with no frame in between. The others must get the creation
    // first, or this call would find no object.
    peers[1].Network().Call(*identity, "Move", CallTarget::AllKept,
                            {glm::vec3(4, 0, 0), glm::quat(1, 0, 0, 0)});
  }
  peers.Frames(2);
  peers.Join(2);
  peers.Frames(2);
  // Peer 0 was connected when both messages were sent, peer 2 gets them from what was kept. The
  // position is still (1, 0, 2) because Move just notes its argument.
  for (size_t i : {0u, 2u}) {
    NetProbe* copy = FindView(peers[i], id);
    ASSERT_NE(copy, nullptr) << "peer " << i;
    EXPECT_FALSE(Id(copy).IsMine());
    EXPECT_EQ(Id(copy).Owner(), 1);
    EXPECT_EQ(copy->transform().Position(), glm::vec3(1, 0, 2));
    EXPECT_THAT(copy->calls, ElementsAre("Move:4.000000"));
  }
}

TEST_F(PeerNetworkTest, a_removed_created_object_takes_its_creation_and_kept_calls_also_one_kept_after) {
  peers.Host(0);
  peers.Join(1);
  int32_t id = 0;
  {
    auto scope = peers.Use(1);
    id = peers[1]
             .Network()
             .Instantiate(kCreated, {}, glm::quat(1, 0, 0, 0), 0)
             ->GetComponent<engine::NetworkIdentity>()
             ->viewId;
  }
  peers.Frames(2);
  {
    auto scope = peers.Use(0);
    NetProbe* on_server = FindView(peers[0], id);
    ASSERT_NE(on_server, nullptr);
    // State is kept first. Die then removes the object as it runs on the server, which takes the
    // creation and State along. The Die call itself must not stay kept either, hence the count of
    // 0.
    peers[0].Network().Call(Id(on_server), "State", CallTarget::AllKept, {int32_t{0}});
    peers[0].Network().Call(Id(on_server), "Die", CallTarget::AllKept);
  }
  peers.Frames(2);
  EXPECT_EQ(FindView(peers[1], id), nullptr);
  EXPECT_EQ(peers[0].Network().KeptCount(), 0u);
  peers.Join(2);
  peers.Frames(2);
  EXPECT_EQ(FindView(peers[2], id), nullptr);
}

TEST_F(PeerNetworkTest, a_scene_object_keeps_its_kept_death_for_a_late_joiner) {
  peers.Host(0);
  peers.Join(1);
  NetProbe* server = SceneObject(0);
  {
    auto scope = peers.Use(0);
    // A scene object comes from the peer's own scene and not from a creation message, so the kept
    // Die is what tells a late joiner that it is gone.
    peers[0].Network().Call(Id(server), "Die", CallTarget::AllKept);
  }
  peers.Frames(2);
  NetProbe* late = SceneObject(2);
  engine::Ref<engine::GameObject> late_object(&late->gameObject());
  peers.Join(2);
  peers.Frames(2);
  EXPECT_FALSE(late_object);
}

TEST_F(PeerNetworkTest, a_lost_server_leaves_the_client_playing_alone) {
  peers.Host(0);
  peers.Join(1);
  {
    auto scope = peers.Use(0);
    peers[0].Network().Disconnect();
  }
  peers.Frames(2);
  EXPECT_TRUE(peers[1].Network().Offline());
  EXPECT_EQ(peers[1].Network().MyPeer(), 0);
}

// A client that speaks raw bytes to the server.
class PeerNetworkDropsTest : public PeerNetworkTest {
 protected:
  // Just the server is a full peer. The frame after Join lets the connection event arrive, and
  // Poll then gives the id that Send needs.
  PeerNetworkDropsTest() : PeerNetworkTest(1) {
    peers.Host(0);
    rogue = peers.Hub()->Join();
    peers.Frames(1);
    for (const auto& event : rogue->Poll()) connection = event.connection;
    zombie = SceneObject(0, 5);
  }
  // Runs one frame per message, so the second creation on the same id finds the first one in
  // place.
  void Send(const engine::NetMessage& m) {
    rogue->Send(connection, engine::Encode(m));
    peers.Frames(1);
  }
  static engine::NetMessage Call(std::string name, engine::NetArgs args, int32_t viewId = 5) {
    engine::NetMessage m;
    m.kind = engine::NetMessageKind::Call;
    m.sender = 0;  // claims to be the server; the server knows better
    m.viewId = viewId;
    m.name = std::move(name);
    m.args = std::move(args);
    return m;
  }
  static engine::NetMessage Create(int32_t viewId, std::string path) {
    engine::NetMessage m;
    m.kind = engine::NetMessageKind::Create;
    m.viewId = viewId;
    m.path = std::move(path);
    return m;
  }
  // Declared here and not in the base, so it is destroyed before peers, whose hub it came from.
  std::unique_ptr<engine::NetworkTransport> rogue;
  engine::ConnectionId connection = 0;
  NetProbe* zombie = nullptr;
};

TEST_F(PeerNetworkDropsTest,
       calls_and_creations_a_receiver_cannot_take_run_nothing_and_log_once_per_peer_and_name) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // In order: no such method, no such object, wrong argument type, NaN, zero rotation, a method
  // for the server, a sender that is not the owner, two ids outside the peer's block, one good
  // creation, its id again, a path with '..'.
  const engine::NetMessage refused[] = {
      Call("Fly", {}),
      Call("Say", {std::string("x"), true}, 99),
      Call("Say", {int32_t{1}, true}),
      Call("Move", {glm::vec3(nan, 0, 0), glm::quat(1, 0, 0, 0)}),
      Call("Move", {glm::vec3(0, 0, 0), glm::quat(0, 0, 0, 0)}),
      Call("Hit", {1.0f}),
      Call("State", {int32_t{1}}),
      Create(1 * engine::PeerNetwork::kViewBlock + 1, kCreated),
      Create(5, kCreated),
      Create(2 * engine::PeerNetwork::kViewBlock + 1, kCreated),  // the one it may make
      Create(2 * engine::PeerNetwork::kViewBlock + 1, kCreated),  // on a used id
      Create(2 * engine::PeerNetwork::kViewBlock + 1, "Test/../NetProbe"),
  };
  for (const auto& m : refused) Send(m);
  Send(Call("Fly", {}));
  rogue->Send(connection, "garbage");
  peers.Frames(1);
  EXPECT_THAT(zombie->calls, IsEmpty());
  EXPECT_EQ(peers[0].engine->ObjectCount(), 2u);
  ASSERT_NE(FindView(peers[0], 2 * engine::PeerNetwork::kViewBlock + 1), nullptr);
  const auto& log = peers[0].log;
  EXPECT_EQ(log.Count("\"Fly\" from peer 1"), 1u);
  // The Say with id 99 has to stand before the one with a wrong argument in the list, since the
  // first refusal per name is the one logged.
  EXPECT_TRUE(log.Contains("\"Say\" from peer 1: no object has view id 99"));
  EXPECT_TRUE(log.Contains("\"Hit\" from peer 1: that peer may not make it"));
  EXPECT_TRUE(log.Contains("\"<unreadable>\" from peer 1"));
  // Thirteen messages are refused: eleven from the list, Fly again and the garbage. Fly, Say and
  // Move fail twice each, and the four creations share two paths, which leaves 8 lines.
  EXPECT_EQ(log.Count("from peer 1"), 8u);  // Fly, Say, Move, Hit, State, two creations, unreadable
  // A call the peer may make still runs.
  Send(Call("Say", {std::string("hello"), false}));
  EXPECT_THAT(zombie->calls, ElementsAre("Say:hello"));
}

}  // namespace
}  // namespace vorlane::testing
