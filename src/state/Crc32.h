#pragma once
// CRC-32 (the IEEE polynomial of zip and PNG), the check sum that tells a cut
// or damaged snapshot from a sound one.

#include <cstdint>
#include <string_view>

namespace tt::state {

std::uint32_t crc32(std::string_view bytes);

}  // namespace tt::state
