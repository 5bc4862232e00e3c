/*
 * Draws frames directly in YUV, encodes them with FFmpeg into an MP4 at the given path, then reads
 * that file back as a string. One success flag carries through the encoding: once a step clears
 * it, the later steps are skipped and control falls through to the shared cleanup.
 */
#include "testkit/test_clip.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <fstream>
#include <sstream>

namespace testkit {
namespace {

bool Encode(const std::string& path, ClipColor color, int width, int height, int frames, int fps) {
    AVFormatContext* format = nullptr;
    if (avformat_alloc_output_context2(&format, nullptr, "mp4", path.c_str()) < 0 || !format) return false;
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    AVStream* stream = codec ? avformat_new_stream(format, nullptr) : nullptr;
    AVCodecContext* ctx = codec ? avcodec_alloc_context3(codec) : nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    bool ok = stream && ctx && frame && packet;
    if (ok) {
        ctx->width = width;
        ctx->height = height;
        ctx->pix_fmt = AV_PIX_FMT_YUV420P;
        ctx->time_base = {1, fps};
        ctx->framerate = {fps, 1};
        ctx->gop_size = 4;
        ctx->bit_rate = 400000;
        // MP4 keeps the codec's headers in the file header, not in the packets. The flag must be
        // set before avcodec_open2, and the parameters are copied after it so that they include
        // those headers.
        if (format->oformat->flags & AVFMT_GLOBALHEADER) ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        ok = avcodec_open2(ctx, codec, nullptr) >= 0 && avcodec_parameters_from_context(stream->codecpar, ctx) >= 0;
        stream->time_base = ctx->time_base;
    }
    if (ok)
        ok = avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0 && avformat_write_header(format, nullptr) >= 0;
    if (ok) {
        frame->format = ctx->pix_fmt;
        frame->width = width;
        frame->height = height;
        ok = av_frame_get_buffer(frame, 0) >= 0;
    }
    // BT.601 limited range, as the decoder will read it back.
    const int y = 16 + (66 * color.r + 129 * color.g + 25 * color.b + 128) / 256;
    const int u = 128 + (-38 * color.r - 74 * color.g + 112 * color.b + 128) / 256;
    const int v = 128 + (112 * color.r - 94 * color.g - 18 * color.b + 128) / 256;
    auto drain = [&]() {
        while (avcodec_receive_packet(ctx, packet) >= 0) {
            // Writing the header may change the stream's time base, so timestamps are converted
            // from the encoder's.
            av_packet_rescale_ts(packet, ctx->time_base, stream->time_base);
            packet->stream_index = stream->index;
            av_interleaved_write_frame(format, packet);
        }
    };
    for (int i = 0; ok && i < frames; ++i) {
        // The encoder may still hold a reference to the previous picture; this gives the frame a
        // buffer of its own before it is redrawn.
        ok = av_frame_make_writable(frame) >= 0;
        // Rounded down to an even column because one chroma sample covers two pixels. With width
        // 160 and 12 frames, frame 1 starts at 13, rounded to 12.
        int bar = (i * width / frames) & ~1;
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < width; ++col)
                frame->data[0][row * frame->linesize[0] + col] =
                    static_cast<uint8_t>(col >= bar && col < bar + 8 ? 235 : y);
        for (int row = 0; row < height / 2; ++row)
            for (int col = 0; col < width / 2; ++col) {
                bool inBar = col * 2 >= bar && col * 2 < bar + 8;
                frame->data[1][row * frame->linesize[1] + col] = static_cast<uint8_t>(inBar ? 128 : u);
                frame->data[2][row * frame->linesize[2] + col] = static_cast<uint8_t>(inBar ? 128 : v);
            }
        // Counted in units of 1/fps, so frame i is shown at i/fps seconds.
        frame->pts = i;
        ok = ok && avcodec_send_frame(ctx, frame) >= 0;
        drain();
    }
    if (ok) {
        // A null frame flushes the encoder; the packets it held back must be written before the
        // trailer.
        avcodec_send_frame(ctx, nullptr);
        drain();
        ok = av_write_trailer(format) >= 0;
    }
    // Reached on success and failure alike, and the free calls accept null. The output is closed
    // first, as freeing the format context does not close it; the stream is freed with that
    // context.
    if (format && format->pb) avio_closep(&format->pb);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&ctx);
    avformat_free_context(format);
    return ok;
}

}  // namespace

std::string EncodeTestClip(const std::string& path, ClipColor color, int width, int height, int frames, int fps) {
    if (!Encode(path, color, width, height, frames, fps)) return {};
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace testkit
