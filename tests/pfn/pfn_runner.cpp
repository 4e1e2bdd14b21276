#include "pfn_runner.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "conversion/font_layouts.h"
#include "support/reference.h"

namespace korvane::testing {
namespace {

const std::string oneLetterHeader = headerOf("ONELETTER");

// `row` once for each of a letter's rows.
std::string everyRow(const std::string& row) {
  std::string text;
  for (std::size_t i = 0; i < layout::letterRows; ++i) text += row;
  return text;
}

void appendLittleEndian(std::string& bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xff);
}

}  // namespace

RunResult runPfn(const std::vector<std::string>& arguments, const std::filesystem::path& workingDir,
                 const std::string& input, const std::vector<std::string>& prefix) {
  RunOptions options;
  options.program = KORVANE_PFN_BINARY;
  options.arguments = arguments;
  options.workingDir = workingDir;
  options.prefix = prefix;
  return runProgram(input, options);
}

std::string convertWithKorvane(const std::filesystem::path& dir, const std::string& name) {
  RunOptions options;
  options.workingDir = dir;
  std::filesystem::remove(dir / "OUT.CPF");
  const RunResult run = runProgram(name + "\r\nout.cpf\r\n", options);
  EXPECT_EQ(run.exitStatus, 0);
  return readFile(dir / "OUT.CPF");  // korvane folds names to upper case
}

std::string oneLetterSheet() {
  return "korvane-pfn sheet\nheader " + hexBytes(oneLetterHeader) + "\nletter 0\n" +
         everyRow("#......#\n");
}

std::string oneLetterPfn() { return oneLetterHeader + everyRow("10000001"); }

std::string oneLetterCpf() {
  return oneLetterHeader + everyRow("\x81") + std::string(layout::cpfLetterLength, '\0');
}

std::string pfnData(const std::string& name) {
  return readFile(std::filesystem::path(KORVANE_SOURCE_DIR) / "tests" / "pfn" / "data" / name);
}

std::string exampleFile(const std::string& name) {
  return readFile(std::filesystem::path(KORVANE_SOURCE_DIR) / "examples" / name);
}

std::string psf1Font(const std::string& glyphs, std::uint8_t height, bool has512) {
  std::string font = "\x36\x04";
  font += static_cast<char>(has512 ? 1 : 0);
  font += static_cast<char>(height);
  return font + glyphs;
}

std::string psf2Font(const std::string& glyphs, std::uint32_t count, std::uint32_t width,
                     std::uint32_t height) {
  std::string font = "\x72\xb5\x4a\x86";
  const std::uint32_t glyphSize = height * ((width + 7) / 8);
  for (std::uint32_t field : {0u, 32u, 0u, count, glyphSize, height, width}) {
    appendLittleEndian(font, field);
  }
  return font + glyphs;
}

std::string blankLargeBdf(std::size_t count) {
  std::string bdf =
      "STARTFONT 2.1\nFONT -t-t-medium-r-normal--255-160-75-75-c-2550-iso10646-1\n"
      "SIZE 255 75 75\nFONTBOUNDINGBOX 255 255 0 0\nSTARTPROPERTIES 5\nFONT_ASCENT 255\n"
      "FONT_DESCENT 0\nAVERAGE_WIDTH 2550\nCHARSET_REGISTRY \"ISO10646\"\n"
      "CHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS " +
      std::to_string(count) + "\n";
  for (std::size_t i = 0; i < count; ++i) {
    bdf += "STARTCHAR g\nENCODING " + std::to_string(i + 32) +
           "\nDWIDTH 255 0\nBBX 255 255 0 0\nBITMAP\n00\nENDCHAR\n";
  }
  return bdf + "ENDFONT\n";
}

std::string gzipped(const std::string& content) {
  z_stream stream{};
  EXPECT_EQ(
      deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY),
      Z_OK);
  std::string compressed(deflateBound(&stream, content.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
  stream.avail_in = static_cast<uInt>(content.size());
  stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
  stream.avail_out = static_cast<uInt>(compressed.size());
  EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
  compressed.resize(stream.total_out);
  deflateEnd(&stream);
  return compressed;
}

}  // namespace korvane::testing
