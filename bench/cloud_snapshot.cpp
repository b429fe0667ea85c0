// The cloud snapshot of a store with 2,000 tracked keys (a third each floats, ints and
// collection texts): the whole encode (capture, XML, zlib at level 9, Base64) and each stage on
// its own, against zlib's compress2 at level 9 on the same XML bytes.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "platform/codec/Base64.h"
#include "platform/codec/Zlib.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/records/DataPlayerPerfs.h"
#include "support/BenchServices.h"
#include "support/Ratios.h"

namespace {

using SaveToCloud::DataPlayerPerfs;

// Key i picks its type by i % 3, so 2,000 keys give 667 floats, 667 ints and 666 texts. The
// largest int is 1999 * 7919 = 15,830,081, well within 32 bits.
constexpr int kKeys = 2000;

// A store as a long game leaves it: numbers and container contents.
class SnapshotStore {
 public:
  // The member services_ is built before this body runs, so the offline services on the temporary
  // folder are installed before the first key is set.
  SnapshotStore() {
    for (int i = 0; i < kKeys; ++i) {
      const std::string key = "Container_Chest_" + std::to_string(i);
      switch (i % 3) {
        case 0: GP_PlayerPrefs::SetFloat(key, static_cast<float>(i) * 0.37f); break;
        case 1: GP_PlayerPrefs::SetInt(key, i * 7919); break;
        default:
          GP_PlayerPrefs::SetString(
              key, "ID=" + std::to_string(i % 97) + "&index=0&amount=" + std::to_string(i % 50) +
                       "&durability=0;ID=3&index=1&amount=2&durability=" + std::to_string(i % 13) + ";");
          break;
      }
    }
  }

 private:
  bench::BenchServices services_;
};

// Nothing in the loop names the store, yet it must outlive it: CreateCurrentState takes no
// argument and reads what the store's constructor has set, and the store's end uninstalls the
// services.
void Encode(benchmark::State& state) {
  SnapshotStore store;
  for (auto _ : state) benchmark::DoNotOptimize(DataPlayerPerfs::CreateCurrentState().SerializeToXML());
}
BENCHMARK(Encode)->Unit(benchmark::kMillisecond);

void Capture(benchmark::State& state) {
  SnapshotStore store;
  for (auto _ : state) benchmark::DoNotOptimize(DataPlayerPerfs::CreateCurrentState());
}
BENCHMARK(Capture)->Unit(benchmark::kMillisecond);

// The record is captured once before the loop, so only the XML writing is timed. The byte count
// comes from one more ToXml call after the loop, when the timer has stopped.
void Xml(benchmark::State& state) {
  SnapshotStore store;
  const DataPlayerPerfs record = DataPlayerPerfs::CreateCurrentState();
  for (auto _ : state) benchmark::DoNotOptimize(record.ToXml());
  state.counters["xml_bytes"] = static_cast<double>(record.ToXml().size());
}
BENCHMARK(Xml)->Unit(benchmark::kMillisecond);

void ZlibStage(benchmark::State& state) {
  SnapshotStore store;
  const platform::Bytes xml = platform::ToBytes(DataPlayerPerfs::CreateCurrentState().ToXml());
  for (auto _ : state) benchmark::DoNotOptimize(platform::codec::ZlibCompress(xml, 9));
}
BENCHMARK(ZlibStage)->Unit(benchmark::kMillisecond);

// Capture, XML and compression run once, untimed; the loop encodes the same compressed bytes again
// and again.
void Base64Stage(benchmark::State& state) {
  SnapshotStore store;
  const platform::Bytes compressed =
      platform::codec::ZlibCompress(platform::ToBytes(DataPlayerPerfs::CreateCurrentState().ToXml()), 9);
  for (auto _ : state) benchmark::DoNotOptimize(platform::codec::Base64Encode(compressed));
}
BENCHMARK(Base64Stage)->Unit(benchmark::kMillisecond);

// zlib alone, straight into a buffer made once.
void Compress2(benchmark::State& state) {
  SnapshotStore store;
  const std::string xml = DataPlayerPerfs::CreateCurrentState().ToXml();
  // compressBound gives the largest size the compressed form of this many bytes can take, so the
  // output fits whatever the XML holds.
  std::vector<Bytef> out(compressBound(static_cast<uLong>(xml.size())));
  for (auto _ : state) {
    // compress2 reads size as the room in the buffer and overwrites it with the compressed length.
    // Without the reset, each later pass would be offered only the length the pass before it had
    // produced.
    uLongf size = static_cast<uLongf>(out.size());
    compress2(out.data(), &size, reinterpret_cast<const Bytef*>(xml.data()), static_cast<uLong>(xml.size()),
              9);
    benchmark::DoNotOptimize(size);
  }
}
BENCHMARK(Compress2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Only the whole encode carries a limit, 1.1; the stage ratios are given none and show where a
  // change in the first one comes from. The names must match the registered functions.
  return bench::RunWithRatios(argc, argv,
                              {{"snapshot encode / zlib-9 alone, 2,000 keys", "Encode", "Compress2", 1.1},
                               {"capture / compress2", "Capture", "Compress2"},
                               {"XML / compress2", "Xml", "Compress2"},
                               {"zlib stage / compress2", "ZlibStage", "Compress2"},
                               {"Base64 / compress2", "Base64Stage", "Compress2"}});
}
