/*
 * Encodes one channel of float samples with LAME and moves the finished file into place. The order
 * is fixed: settings, lame_init_params(), encoding, flush, then the tag. Owning pointers hold the
 * encoder and the file, so a throw at any step closes both.
 */
#include "assetgen/mp3_writer.hpp"

#include <lame/lame.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace glyphtale::assetgen {

namespace {

struct LameDeleter {
  void operator()(lame_global_flags* g) const { lame_close(g); }
};
struct FileDeleter {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

void writeMp3(const std::vector<float>& samples, int sampleRate,
              const std::filesystem::path& file) {
  std::unique_ptr<lame_global_flags, LameDeleter> lame(lame_init());
  if (!lame) throw std::runtime_error("LAME did not start");
  lame_set_num_channels(lame.get(), 1);
  lame_set_mode(lame.get(), MONO);
  lame_set_in_samplerate(lame.get(), sampleRate);
  // Setting the output rate keeps LAME from picking a lower one itself and resampling.
  lame_set_out_samplerate(lame.get(), sampleRate);
  lame_set_VBR(lame.get(), vbr_default);
  lame_set_VBR_quality(lame.get(), 3);
  lame_set_bWriteVbrTag(lame.get(), 1);
  if (lame_init_params(lame.get()) < 0) throw std::runtime_error("LAME refused its settings");

  std::filesystem::create_directories(file.parent_path());
  std::filesystem::path temp = file;
  temp += ".part";
  // Opened for reading too, because lame_mp3_tags_fid() goes back and reads the start of the file
  // before writing the tag.
  std::unique_ptr<std::FILE, FileDeleter> out(std::fopen(temp.c_str(), "wb+"));
  if (!out) throw std::runtime_error("cannot write " + file.string());

  // This is LAME's worst-case size for one call: 44100 samples need 55125 + 7200 = 62325 bytes.
  std::vector<unsigned char> buffer(samples.size() * 5 / 4 + 7200);
  int n = lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(),
                                        static_cast<int>(samples.size()), buffer.data(),
                                        static_cast<int>(buffer.size()));
  if (n < 0) throw std::runtime_error("LAME failed on " + file.string());
  std::fwrite(buffer.data(), 1, n, out.get());
  // The encoder holds back the last samples until it is flushed; without this the end of the sound
  // would be lost.
  n = lame_encode_flush(lame.get(), buffer.data(), static_cast<int>(buffer.size()));
  if (n < 0) throw std::runtime_error("LAME failed on " + file.string());
  std::fwrite(buffer.data(), 1, n, out.get());
  lame_mp3_tags_fid(lame.get(), out.get());  // fills the header frame kept at the start
  // The fwrite results above are not looked at; the stream's error flag remembers a failure until
  // here.
  if (std::fflush(out.get()) != 0 || std::ferror(out.get()))
    throw std::runtime_error("cannot write " + file.string());
  // The file is closed before the rename. A throw before this point leaves a file already at the
  // target untouched.
  out.reset();
  std::filesystem::rename(temp, file);
}

}  // namespace glyphtale::assetgen
