/*
 * Packs a message into a flat byte string and reads it back: kind, sender and view id, then the
 * fields of that kind. Nothing in the bytes names a field, so Encode and Decode must keep the same
 * fields in the same order. The writer shortens long texts and argument lists, while the reader
 * refuses the whole message when a length, count, type or kind does not fit. Whether the numbers
 * are finite is a separate question, answered by Usable.
 */
#include "engine/network/NetMessage.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

class WireWriter {
 public:
  void U8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void I32(int32_t v) {
    // Low byte first whatever the machine's own order: 258 is written as 02 01 00 00, and -1 as
    // four ff bytes.
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(u >> (8 * i)));
  }
  // The bit pattern travels unchanged, so the value is exact: 1.0 is 0x3f800000, written 00 00 80
  // 3f.
  void F32(float v) { I32(static_cast<int32_t>(std::bit_cast<uint32_t>(v))); }
  void Text(std::string_view s) {
    // The length takes two bytes, so kMaxNetText has to fit in 16 bits. A text of 300 bytes, if
    // the limit allows it, starts with 2c 01.
    const auto n = static_cast<uint16_t>(std::min(s.size(), kMaxNetText));
    U8(static_cast<uint8_t>(n & 0xff));
    U8(static_cast<uint8_t>(n >> 8));
    out_.append(s.substr(0, n));
  }
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

// Each read checks what is left before touching it. A failed compound read may have used up its
// first parts, so the caller has to drop the message. The reader only views the bytes, which must
// outlive it.
class WireReader {
 public:
  explicit WireReader(std::string_view in) : in_(in) {}
  bool U8(uint8_t& v) {
    if (pos_ >= in_.size()) return false;
    v = static_cast<uint8_t>(in_[pos_++]);
    return true;
  }
  bool I32(int32_t& v) {
    // pos_ does not pass the size, so this subtraction cannot wrap.
    if (in_.size() - pos_ < 4) return false;
    uint32_t u = 0;
    // Going through uint8_t prevents sign extension: where char is signed, a byte of 0x80 would
    // otherwise fill all the higher bits.
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<uint8_t>(in_[pos_ + i])) << (8 * i);
    pos_ += 4;
    v = static_cast<int32_t>(u);
    return true;
  }
  bool F32(float& v) {
    int32_t bits = 0;
    if (!I32(bits)) return false;
    v = std::bit_cast<float>(static_cast<uint32_t>(bits));
    return true;
  }
  bool Text(std::string& s) {
    uint8_t lo = 0;
    uint8_t hi = 0;
    if (!U8(lo) || !U8(hi)) return false;
    const size_t n = static_cast<size_t>(lo) | (static_cast<size_t>(hi) << 8);
    if (n > kMaxNetText || in_.size() - pos_ < n) return false;
    s.assign(in_.substr(pos_, n));
    pos_ += n;
    return true;
  }
  bool Vec(glm::vec3& v) { return F32(v.x) && F32(v.y) && F32(v.z); }
  // The order is x, y, z, w as in WriteValue, not the w-first order of glm's constructor; && keeps
  // the reads in sequence.
  bool Quat(glm::quat& q) { return F32(q.x) && F32(q.y) && F32(q.z) && F32(q.w); }
  bool AtEnd() const { return pos_ == in_.size(); }

 private:
  std::string_view in_;
  size_t pos_ = 0;
};

void WriteValue(WireWriter& w, const NetValue& value) {
  // The tag comes from NetType's numeric values, so renumbering that enum changes the wire format.
  w.U8(static_cast<uint8_t>(TypeOf(value)));
  std::visit(
      [&w](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        // The last branch takes whatever is not listed, which is the quaternion; a type added to
        // NetValue needs its own branch here and a case in ReadValue.
        if constexpr (std::is_same_v<V, std::string>) w.Text(v);
        else if constexpr (std::is_same_v<V, int32_t>) w.I32(v);
        else if constexpr (std::is_same_v<V, float>) w.F32(v);
        else if constexpr (std::is_same_v<V, bool>) w.U8(v ? 1 : 0);
        else if constexpr (std::is_same_v<V, glm::vec3>) {
          w.F32(v.x);
          w.F32(v.y);
          w.F32(v.z);
        } else {
          w.F32(v.x);
          w.F32(v.y);
          w.F32(v.z);
          w.F32(v.w);
        }
      },
      value);
}

bool ReadValue(WireReader& r, NetValue& value) {
  uint8_t type = 0;
  if (!r.U8(type)) return false;
  switch (static_cast<NetType>(type)) {
    case NetType::Text: {
      std::string s;
      if (!r.Text(s)) return false;
      value = std::move(s);
      return true;
    }
    case NetType::Int: {
      int32_t i = 0;
      if (!r.I32(i)) return false;
      value = i;
      return true;
    }
    case NetType::Float: {
      float f = 0;
      if (!r.F32(f)) return false;
      value = f;
      return true;
    }
    case NetType::Bool: {
      uint8_t b = 0;
      // Only 0 and 1 are accepted, so each bool has exactly one encoding.
      if (!r.U8(b) || b > 1) return false;
      value = b == 1;
      return true;
    }
    case NetType::Vector: {
      glm::vec3 v{};
      if (!r.Vec(v)) return false;
      value = v;
      return true;
    }
    case NetType::Rotation: {
      glm::quat q{};
      if (!r.Quat(q)) return false;
      value = q;
      return true;
    }
  }
  // A type byte that matches no case ends up here.
  return false;
}

}  // namespace

std::string_view NetTypeName(NetType type) {
  switch (type) {
    case NetType::Text: return "text";
    case NetType::Int: return "int";
    case NetType::Float: return "float";
    case NetType::Bool: return "bool";
    case NetType::Vector: return "vector";
    case NetType::Rotation: return "rotation";
  }
  return "unknown";
}

bool Usable(const NetValue& value) {
  // Text, int and bool values pass unchecked at the end; only types made of floats can fail.
  if (const auto* f = std::get_if<float>(&value)) return std::isfinite(*f);
  if (const auto* v = std::get_if<glm::vec3>(&value))
    return std::isfinite(v->x) && std::isfinite(v->y) && std::isfinite(v->z);
  if (const auto* q = std::get_if<glm::quat>(&value)) {
    if (!std::isfinite(q->x) || !std::isfinite(q->y) || !std::isfinite(q->z) || !std::isfinite(q->w))
      return false;
    // Summed in double because a float square can overflow: 1e30 squared is 1e60, far above
    // float's limit of about 3.4e38. The squared length must exceed 1e-6, a length of 0.001, so a
    // rotation near zero that cannot be normalised is refused.
    const double length = static_cast<double>(q->x) * q->x + static_cast<double>(q->y) * q->y +
                          static_cast<double>(q->z) * q->z + static_cast<double>(q->w) * q->w;
    return length > 1e-6 && std::isfinite(length);
  }
  return true;
}

std::string Encode(const NetMessage& m) {
  WireWriter w;
  w.U8(static_cast<uint8_t>(m.kind));
  w.I32(m.sender);
  w.I32(m.viewId);
  switch (m.kind) {
    case NetMessageKind::Welcome: w.I32(m.peer); break;
    case NetMessageKind::Call: {
      w.U8(static_cast<uint8_t>(m.target));
      w.I32(m.peer);
      w.Text(m.name);
      // Arguments past the limit are dropped, and the count written matches what follows. It is
      // one byte, so kMaxNetArgs must not exceed 255.
      const size_t count = std::min(m.args.size(), kMaxNetArgs);
      w.U8(static_cast<uint8_t>(count));
      for (size_t i = 0; i < count; ++i) WriteValue(w, m.args[i]);
      break;
    }
    case NetMessageKind::Create:
      w.I32(m.group);
      w.Text(m.path);
      w.F32(m.position.x);
      w.F32(m.position.y);
      w.F32(m.position.z);
      w.F32(m.rotation.x);
      w.F32(m.rotation.y);
      w.F32(m.rotation.z);
      w.F32(m.rotation.w);
      break;
  }
  return w.Take();
}

std::optional<NetMessage> Decode(std::string_view bytes) {
  WireReader r(bytes);
  NetMessage m;
  uint8_t kind = 0;
  if (!r.U8(kind) || !r.I32(m.sender) || !r.I32(m.viewId)) return std::nullopt;
  switch (static_cast<NetMessageKind>(kind)) {
    case NetMessageKind::Welcome:
      m.kind = NetMessageKind::Welcome;
      if (!r.I32(m.peer)) return std::nullopt;
      break;
    case NetMessageKind::Call: {
      m.kind = NetMessageKind::Call;
      uint8_t target = 0;
      uint8_t count = 0;
      // AllKept is the upper bound, so a target with a higher value is refused until this check is
      // changed.
      if (!r.U8(target) || target > static_cast<uint8_t>(CallTarget::AllKept)) return std::nullopt;
      m.target = static_cast<CallTarget>(target);
      // The count is checked before the resize below, which limits what a message can make this
      // allocate.
      if (!r.I32(m.peer) || !r.Text(m.name) || !r.U8(count) || count > kMaxNetArgs) return std::nullopt;
      m.args.resize(count);
      for (auto& value : m.args) {
        if (!ReadValue(r, value)) return std::nullopt;
      }
      break;
    }
    case NetMessageKind::Create:
      m.kind = NetMessageKind::Create;
      if (!r.I32(m.group) || !r.Text(m.path) || !r.Vec(m.position) || !r.Quat(m.rotation))
        return std::nullopt;
      break;
    default: return std::nullopt;
  }
  // The length must match exactly: a Welcome is 1 + 4 + 4 + 4 = 13 bytes, and a fourteenth makes
  // it invalid.
  if (!r.AtEnd()) return std::nullopt;
  return m;
}

}  // namespace engine
