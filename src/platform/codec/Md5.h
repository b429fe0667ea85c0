#pragma once
#include <string>
#include <string_view>

#include "platform/codec/Bytes.h"

namespace platform::codec {

Bytes Md5(std::string_view bytes);
// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace platform::codec
