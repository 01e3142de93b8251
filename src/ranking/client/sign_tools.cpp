/*
 * Holds the stateless byte transforms for request bodies: gzip above a size threshold, a
 * repeating-key XOR done in place, and a hex MD5 over two joined pieces. Failures in zlib or
 * OpenSSL come back as an empty string, not as an exception.
 */
#include "ranking/client/sign_tools.h"

#include <zlib.h>

#include <memory>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace larder::ranking {

std::string SignTools::compress(std::string_view body) {
  if (!hasGzip(body)) return std::string(body);
  z_stream zs{};
  // 15 window bits plus 16 asks zlib for the gzip wrapper instead of the zlib one.
  if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  // deflate runs only once below, so the buffer must hold the whole result up front; deflateBound
  // gives the worst case for this stream's settings.
  std::string out(deflateBound(&zs, static_cast<uLong>(body.size())) + 32, '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
  zs.avail_in = static_cast<uInt>(body.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&zs, Z_FINISH);
  const size_t written = zs.total_out;
  // Released before the result is checked, so the failure path frees zlib's state too.
  deflateEnd(&zs);
  if (result != Z_STREAM_END) return {};
  out.resize(written);
  return out;
}

std::string& SignTools::simple_xor(std::string& data, std::string_view key) {
  if (key.empty()) return data;
  for (size_t i = 0, k = 0; i < data.size(); ++i) {
    data[i] = static_cast<char>(data[i] ^ key[k]);
    // The key index wraps without a division: with a 3-byte key, data bytes 0 to 4 use key bytes
    // 0, 1, 2, 0, 1.
    if (++k == key.size()) k = 0;
  }
  return data;
}

std::string SignTools::mergeBytes(std::string_view data1, std::string_view data2) {
  std::string merged;
  merged.reserve(data1.size() + data2.size());
  merged.append(data1).append(data2);
  return merged;
}

std::string SignTools::getMD5Byte(std::string_view value, std::string_view nid) {
  if (value.empty()) return {};
  const std::string signedBytes = mergeBytes(value, nid);
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), signedBytes.data(), signedBytes.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) {
    return {};
  }
  std::string hex;
  hex.reserve(size_t{length} * 2);
  // The two-digit width keeps leading zeros, so byte 0x0a gives "0a" and the 16 MD5 bytes always
  // give 32 characters.
  for (unsigned int i = 0; i < length; ++i) fmt::format_to(std::back_inserter(hex), "{:02x}", digest[i]);
  return hex;
}

}  // namespace larder::ranking
