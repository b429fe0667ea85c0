#pragma once
// One zlib stream (RFC 1950: header, deflate data, Adler-32).
#include <cstddef>
#include <optional>
#include <string>

#include "platform/codec/Bytes.h"

namespace platform::codec {

// Level 0 (store) .. 9 (smallest); other levels are held to that range.
Bytes ZlibCompress(const Bytes& data, int level);

struct InflateResult {
  std::optional<Bytes> data;  // nothing on failure
  std::string error;          // why, when it failed
};

// Fails cleanly on a damaged or truncated stream, on bytes after its end, and as soon as the
// output would pass `maxOutput` bytes (a small stream can claim gigabytes).
InflateResult ZlibInflate(const Bytes& stream, std::size_t maxOutput);

}  // namespace platform::codec
