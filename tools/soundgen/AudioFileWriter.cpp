/*
 * Encodes a synth's mono samples as WAV, Ogg Vorbis or MP3. The three writers build the complete
 * file in memory and pass it to WriteBytes at the end, so an encoder that refuses its settings
 * leaves the target path untouched. WAV and MP3 start from the 16-bit samples, while Vorbis is fed
 * the float samples directly. An empty string means success.
 */
#include "tools/soundgen/AudioFileWriter.h"

#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace soundgen {

namespace {

// Emits the lowest byte first, whatever the machine's own byte order: 44100 is 0xAC44 and becomes
// 44 AC 00 00 when four bytes are asked for.
void PutLittleEndian(std::vector<char>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
}

std::string WriteBytes(const std::filesystem::path& path, const std::vector<char>& bytes) {
    // A failure to create the folder is not reported here; it shows up as a failure to open the
    // file below.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return "cannot write " + path.string();
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file ? "" : "cannot write " + path.string();
}

// Copies the page at once, because its header and body point into memory owned by the ogg stream,
// which later calls reuse.
void AppendPage(std::vector<char>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::string AudioFileWriter::WriteWav(const std::filesystem::path& path, const Synth& synth) {
    const std::vector<int16_t> pcm = synth.ToPcm16();
    const auto dataBytes = static_cast<uint32_t>(pcm.size() * sizeof(int16_t));
    const auto rate = static_cast<uint32_t>(synth.SampleRate());
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8 leading bytes: 44 header bytes less 8 gives 36, plus the
    // samples.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, 1, 2);  // mono
    PutLittleEndian(out, rate, 4);
    // Bytes per second, then bytes per frame, then bits per sample. These must agree with mono
    // 16-bit data: a rate of 44100 gives 88200, 2 and 16.
    PutLittleEndian(out, rate * 2, 4);
    PutLittleEndian(out, 2, 2);
    PutLittleEndian(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLittleEndian(out, dataBytes, 4);
    for (int16_t sample : pcm)
        PutLittleEndian(out, static_cast<uint16_t>(sample), 2);
    return WriteBytes(path, out);
}

std::string AudioFileWriter::WriteOgg(const std::filesystem::path& path, const Synth& synth, float quality) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, synth.SampleRate(), quality) != 0) {
        // The info structure has to be cleared even when the encoder setup fails.
        vorbis_info_clear(&info);
        return "vorbis encoder refused the settings";
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "soundgen");
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The stream serial is a constant, so it doesn't vary from run to run.
    ogg_stream_init(&stream, 0x5eed);

    std::vector<char> out;
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    // A Vorbis decoder needs these three header packets first and in this order.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // Flushing forces the headers out even if the page isn't full, so that the audio begins on a
    // new page.
    while (ogg_stream_flush(&stream, &page) != 0)
        AppendPage(out, page);

    const std::vector<float>& samples = synth.Samples();
    constexpr size_t chunk = 4096;
    size_t written = 0;
    bool endOfStream = false;
    while (!endOfStream) {
        // A count of 0 means the samples are used up. With 10000 samples the rounds take 4096,
        // 4096, 1808 and then 0.
        const size_t count = std::min(chunk, samples.size() - written);
        if (count == 0) {
            // Writing 0 samples tells the encoder that the input has ended, which lets it release
            // its last blocks.
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            std::copy(samples.begin() + static_cast<std::ptrdiff_t>(written),
                      samples.begin() + static_cast<std::ptrdiff_t>(written + count), buffer[0]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            written += count;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                // Takes pages out only when the stream considers them ready; the rest waits for
                // more packets.
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    AppendPage(out, page);
                    if (ogg_page_eos(&page) != 0)
                        endOfStream = true;
                }
            }
        }
        // Ends the loop even if no page carried the end mark, after saving whatever the stream
        // still holds.
        if (count == 0 && !endOfStream) {
            while (ogg_stream_flush(&stream, &page) != 0)
                AppendPage(out, page);
            endOfStream = true;
        }
    }

    // Cleared in reverse order of setup, since the block depends on the dsp state and that state
    // refers to info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return WriteBytes(path, out);
}

std::string AudioFileWriter::WriteMp3(const std::filesystem::path& path, const Synth& synth,
                                      int kilobitsPerSecond) {
    lame_global_flags* lame = lame_init();
    if (lame == nullptr)
        return "mp3 encoder did not start";
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_in_samplerate(lame, synth.SampleRate());
    // The same rate on both sides keeps the encoder from resampling.
    lame_set_out_samplerate(lame, synth.SampleRate());
    lame_set_brate(lame, kilobitsPerSecond);
    lame_set_quality(lame, 5);
    // The tag frame is only completed after encoding and would have to be written back at the
    // start; a constant bit rate file does without it.
    lame_set_bWriteVbrTag(lame, 0);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        return "mp3 encoder refused the settings";
    }
    const std::vector<int16_t> pcm = synth.ToPcm16();
    // Room for LAME's worst case: 44100 samples give 55125 + 7200 = 62325 bytes.
    std::vector<unsigned char> buffer(pcm.size() * 5 / 4 + 7200);
    std::vector<int16_t> mono(pcm);
    const int encoded = lame_encode_buffer(lame, mono.data(), mono.data(), static_cast<int>(mono.size()),
                                           buffer.data(), static_cast<int>(buffer.size()));
    if (encoded < 0) {
        lame_close(lame);
        return "mp3 encoding failed";
    }
    // The encoder holds back samples until it has whole frames. The flush appends them after the
    // bytes already encoded; without it the end of the tune would be missing.
    const int flushed =
        lame_encode_flush(lame, buffer.data() + encoded, static_cast<int>(buffer.size()) - encoded);
    lame_close(lame);
    if (flushed < 0)
        return "mp3 flush failed";
    std::vector<char> out(buffer.begin(), buffer.begin() + encoded + flushed);
    return WriteBytes(path, out);
}

}  // namespace soundgen
