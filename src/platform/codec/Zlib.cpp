/*
 * Packs bytes into one zlib stream and unpacks such a stream under a size limit. Inflation works
 * through a fixed chunk, so the limit is checked before each piece joins the output, and errors
 * met in the loop leave through the same inflateEnd.
 */
#include "platform/codec/Zlib.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>

namespace platform::codec {

Bytes ZlibCompress(const Bytes& data, int level) {
  level = std::clamp(level, 0, 9);
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  Bytes out(size);
  // compress2 only fails for a bad level or a short buffer, neither possible here.
  compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), level);
  // compress2 has replaced the worst-case bound in size with the length it wrote.
  out.resize(size);
  return out;
}

InflateResult ZlibInflate(const Bytes& stream, std::size_t maxOutput) {
  // avail_in is an unsigned int, so a longer stream would be cut short by the cast below.
  if (stream.size() > UINT_MAX) return {std::nullopt, "compressed data too large"};
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return {std::nullopt, "inflate could not start"};
  z.next_in = const_cast<Bytef*>(stream.data());
  z.avail_in = static_cast<uInt>(stream.size());

  Bytes out;
  std::array<std::uint8_t, 16384> chunk;
  int status = Z_OK;
  std::string error;
  while (status == Z_OK) {
    z.next_out = chunk.data();
    z.avail_out = static_cast<uInt>(chunk.size());
    status = inflate(&z, Z_NO_FLUSH);
    const std::size_t produced = chunk.size() - z.avail_out;
    if (status != Z_OK && status != Z_STREAM_END) {
      // All input was handed over at the start, so a lack of progress means it ran out; an empty
      // stream ends here too.
      error = status == Z_BUF_ERROR ? "truncated zlib stream"
                                    : std::string("damaged zlib stream: ") + (z.msg ? z.msg : "");
      break;
    }
    if (out.size() + produced > maxOutput) {
      error = "inflated data exceeds " + std::to_string(maxOutput) + " bytes";
      break;
    }
    out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(produced));
    if (status == Z_OK && produced == 0 && z.avail_in == 0) {
      error = "truncated zlib stream";
      break;
    }
  }
  // Leftover input counts only without an earlier error, because stopping at damage or at the
  // limit can also leave bytes unread.
  const bool trailing = error.empty() && z.avail_in != 0;
  inflateEnd(&z);
  if (trailing) return {std::nullopt, "bytes after the end of the zlib stream"};
  if (!error.empty()) return {std::nullopt, error};
  return {std::move(out), {}};
}

}  // namespace platform::codec
