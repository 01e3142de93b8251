// The protobuf wire format written out by hand, so tests can state a message's bytes without the generated
// code, and the scrambling, digest and gunzip done a second way (a plain loop, OpenSSL's one-shot digest, zlib's
// inflate) to check the client's own.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace larder::testing {

inline std::string Varint(uint64_t v) {
  std::string out;
  do {
    uint8_t b = v & 0x7F;
    v >>= 7;
    if (v) b |= 0x80;
    out += static_cast<char>(b);
  } while (v);
  return out;
}
inline std::string Key(int field, int wireType) { return Varint(static_cast<uint64_t>(field) << 3 | wireType); }
inline std::string Str(int field, const std::string& s) { return Key(field, 2) + Varint(s.size()) + s; }
inline std::string Num(int field, uint64_t v) { return Key(field, 0) + Varint(v); }
inline std::string Packed(int field, const std::vector<uint32_t>& values) {
  std::string payload;
  for (uint32_t v : values) payload += Varint(v);
  return Str(field, payload);
}

inline std::string Xor(std::string data, const std::string& key) {
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(data[i] ^ key[i % key.size()]);
  return data;
}

inline std::string Md5Hex(const std::string& data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  size_t length = 0;
  if (!EVP_Q_digest(nullptr, "MD5", nullptr, data.data(), data.size(), digest, &length)) return "failed";
  std::string hex;
  for (size_t i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}

inline std::string Gunzip(const std::string& in) {
  z_stream zs{};
  inflateInit2(&zs, 16 + MAX_WBITS);
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  zs.avail_in = static_cast<uInt>(in.size());
  std::string out;
  char buffer[4096];
  int result = Z_OK;
  while (result == Z_OK) {
    zs.next_out = reinterpret_cast<Bytef*>(buffer);
    zs.avail_out = sizeof buffer;
    result = inflate(&zs, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - zs.avail_out);
  }
  inflateEnd(&zs);
  return result == Z_STREAM_END ? out : "not gzip";
}

}  // namespace larder::testing
