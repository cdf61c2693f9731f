/*
 * Appends the low size bytes of a 32-bit value in either byte order; size may be at most 4, and
 * higher bytes are dropped.
 */
#pragma once

#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

inline void appendLittleEndian(Bytes& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

inline void appendBigEndian(Bytes& out, std::uint32_t value, int size) {
    for (int i = size - 1; i >= 0; --i) out.push_back(std::uint8_t(value >> (8 * i)));
}
