// The byte work every ranking request goes through before it is sent: gzip for long bodies, the scrambling keyed
// by the bundle id, and the MD5 signature over the scrambled body and the request id. Plain functions, no state.
#pragma once

#include <string>
#include <string_view>

namespace larder::ranking {

class SignTools {
 public:
  // Bodies longer than this are gzipped; one of exactly this size goes plain.
  static constexpr size_t kGzipAbove = 1024;

  static bool hasGzip(std::string_view body) { return body.size() > kGzipAbove; }
  // The body unchanged up to kGzipAbove bytes, else one gzip member (RFC 1952) at zlib's default level; empty when
  // zlib fails, which the caller reports.
  static std::string compress(std::string_view body);
  // XORs byte i with key byte (i mod key length), in place; applying it twice restores the data. An empty key
  // leaves the data as it is.
  static std::string& simple_xor(std::string& data, std::string_view key);
  // Lowercase hex MD5 of `value` followed by `nid`; empty for an empty value or when hashing fails.
  static std::string getMD5Byte(std::string_view value, std::string_view nid);
  // A new array: `data1`, then `data2`.
  static std::string mergeBytes(std::string_view data1, std::string_view data2);
};

}  // namespace larder::ranking
