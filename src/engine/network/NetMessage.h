#pragma once
// What peers send each other, and its wire form. Little-endian fixed-width numbers, texts as a
// 16-bit length and their bytes; one encoding per message, so a decoded message encodes back to
// the same bytes. Decoding refuses truncated, overlong or unknown input whole.
//
//   message  = kind:u8 sender:i32 viewId:i32 body
//   Welcome  body = peer:i32                       (the server names a new client)
//   Call     body = target:u8 peer:i32 name:text count:u8 value*
//   Create   body = group:i32 path:text position:3×f32 rotation:4×f32 (x, y, z, w)
//   value    = type:u8 then text | i32 | f32 | bool:u8 (0 or 1) | 3×f32 | 4×f32 (x, y, z, w)
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/network/NetValue.h"

namespace engine {

// Who a call goes to. AllKept runs everywhere and is kept by the server for peers that join later.
enum class CallTarget : uint8_t { All = 0, Others = 1, One = 2, AllKept = 3 };

enum class NetMessageKind : uint8_t { Welcome = 1, Call = 2, Create = 3 };

struct NetMessage {
  NetMessageKind kind = NetMessageKind::Call;
  int32_t sender = 0;  // the peer that made it; the server sets it from the connection
  int32_t viewId = 0;
  // Welcome: the client's peer number; Call with target One: the peer it goes to.
  int32_t peer = 0;
  CallTarget target = CallTarget::All;
  std::string name;
  NetArgs args;
  int32_t group = 0;
  std::string path;
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

inline constexpr size_t kMaxNetText = 4096;
inline constexpr size_t kMaxNetArgs = 32;

std::string Encode(const NetMessage& message);
std::optional<NetMessage> Decode(std::string_view bytes);

}  // namespace engine
