/*
 * Unpacks compressed tile bytes in memory, choosing zlib or zstd by the compression name. Both
 * decoders write into a separate buffer sized from the caller's limit and replace the input only
 * on success, so after a failure the bytes are still the compressed ones.
 */
#include "engine/data/TileDataDecoder.hpp"

#include <zlib.h>
#include <zstd.h>

namespace hb {
namespace {

bool Inflate(std::vector<uint8_t>& bytes, size_t maxBytes, std::string& error) {
  // Zeroed because zlib reads the allocator and input fields at the start; null allocators select
  // its own.
  z_stream s{};
  // 15 window bits plus 32: the zlib or the gzip header, whichever the data has.
  if (inflateInit2(&s, 15 + 32) != Z_OK) {
    error = "cannot start zlib";
    return false;
  }
  std::vector<uint8_t> out(maxBytes + 1);
  s.next_in = bytes.data();
  s.avail_in = static_cast<uInt>(bytes.size());
  s.next_out = out.data();
  s.avail_out = static_cast<uInt>(out.size());
  // All input is given at once, so a single call must reach the end of the stream.
  const int rc = inflate(&s, Z_FINISH);
  const size_t got = out.size() - s.avail_out;
  inflateEnd(&s);
  // If the stream has not ended, a completely filled buffer is reported as too much data.
  // Otherwise the input is damaged or cut short, and msg can be null then.
  if (rc != Z_STREAM_END) {
    error = got > maxBytes
                ? "the compressed tile data holds more than the layer's cells"
                : std::string("bad compressed tile data (") + (s.msg ? s.msg : "cut short") + ")";
    return false;
  }
  out.resize(got);
  bytes = std::move(out);
  return true;
}

bool Unzstd(std::vector<uint8_t>& bytes, size_t maxBytes, std::string& error) {
  // A frame that says how large it is can be refused before anything is unpacked.
  const unsigned long long size = ZSTD_getFrameContentSize(bytes.data(), bytes.size());
  // The unknown and error results are huge unsigned values, so they are ruled out before the
  // comparison. ZSTD_decompress then judges such data itself.
  if (size != ZSTD_CONTENTSIZE_UNKNOWN && size != ZSTD_CONTENTSIZE_ERROR && size > maxBytes) {
    error = "the compressed tile data holds more than the layer's cells";
    return false;
  }
  // One byte more than allowed, for frames that do not state their size: with a limit of 400, a
  // result of 401 still fits and is refused below, while a larger one comes back as a zstd error.
  std::vector<uint8_t> out(maxBytes + 1);
  const size_t got = ZSTD_decompress(out.data(), out.size(), bytes.data(), bytes.size());
  if (ZSTD_isError(got)) {
    error = std::string("bad zstd tile data (") + ZSTD_getErrorName(got) + ")";
    return false;
  }
  if (got > maxBytes) {
    error = "the compressed tile data holds more than the layer's cells";
    return false;
  }
  out.resize(got);
  bytes = std::move(out);
  return true;
}

}  // namespace

bool TileDataDecoder::Decompress(const std::string& compression, std::vector<uint8_t>& bytes,
                                 size_t maxBytes, std::string& error) {
  if (compression == "zlib" || compression == "gzip") return Inflate(bytes, maxBytes, error);
  if (compression == "zstd") return Unzstd(bytes, maxBytes, error);
  error = "unknown compression \"" + compression + "\" (known: " + kKnown + ")";
  return false;
}

}  // namespace hb
