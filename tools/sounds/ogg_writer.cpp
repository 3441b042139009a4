/*
 * Encodes a clip as a single-channel Ogg Vorbis file. WriteOgg feeds samples in chunks to an
 * Encoder, which turns them into Vorbis packets, gathers those into Ogg pages and writes the pages
 * to the file. The headers go out on construction, and an empty write must come last to close the
 * stream.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <span>
#include <stdexcept>

namespace sounds {
namespace {

constexpr float kQuality = 0.3f;
constexpr size_t kChunk = 1024;

class Encoder {
public:
    explicit Encoder(std::ostream& out) : _out(out) {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, 1, kSampleRate, kQuality) != 0)
            throw std::runtime_error("The Vorbis encoder refused its settings");
        vorbis_comment_init(&_comment);
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);
        ogg_stream_init(&_stream, 1);

        ogg_packet headers[3];
        vorbis_analysis_headerout(&_state, &_comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&_stream, &header);
        // Flushing forces the headers out on pages of their own, since Vorbis audio must begin on
        // a fresh page.
        WritePages(ogg_stream_flush);
    }
    // The library structs point to one another and own memory, so a copy would free it twice.
    Encoder(const Encoder&) = delete;

    ~Encoder() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_comment_clear(&_comment);
        vorbis_info_clear(&_info);
    }

    // No samples end the stream.
    void Write(std::span<const float> samples) {
        const int count = static_cast<int>(samples.size());
        std::ranges::copy(samples, vorbis_analysis_buffer(&_state, count)[0]);
        // A count of zero marks the end of the stream, so no samples may follow it.
        vorbis_analysis_wrote(&_state, count);
        while (vorbis_analysis_blockout(&_state, &_block) == 1) {
            vorbis_analysis(&_block, nullptr);
            vorbis_bitrate_addblock(&_block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&_state, &packet);)
                ogg_stream_packetin(&_stream, &packet);
        }
        // Pages go out only once full, except at the end of the stream, when the remainder is
        // released too.
        WritePages(ogg_stream_pageout);
    }

private:
    void WritePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; nextPage(&_stream, &page) != 0;) {
            _out.write(reinterpret_cast<const char*>(page.header), page.header_len);
            _out.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    std::ostream& _out;
    vorbis_info _info;
    vorbis_comment _comment;
    vorbis_dsp_state _state;
    vorbis_block _block;
    ogg_stream_state _stream;
};

}  // namespace

void WriteOgg(const std::string& path, const Clip& clip) {
    std::ofstream file(path, std::ios::binary);
    Encoder encoder(file);
    const std::span samples(clip.GetSamples());
    // A clip of 2500 samples goes in as 1024, 1024 and 452; the loop never passes an empty span,
    // which would end the stream early.
    for (size_t at = 0; at < samples.size(); at += kChunk)
        encoder.Write(samples.subspan(at, std::min(kChunk, samples.size() - at)));
    encoder.Write({});
    // A failed open or write leaves the stream in a failed state, so this one check catches both.
    if (!file.flush())
        throw std::runtime_error("Cannot write " + path);
}

}  // namespace sounds
