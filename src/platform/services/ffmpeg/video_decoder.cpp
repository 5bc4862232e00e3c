/*
 * Decodes mp4 clips with FFmpeg and delivers them as RGBA frames at the clip's own pace.
 * CheckPlayable tests a file by decoding one frame, while a VideoDecoder owns a thread that runs
 * Play: read a packet, decode, scale, wait until the frame is due, put it into the shared
 * FrameSlot. The destructor sets _stop and wakes that wait, then joins the thread. Backend packs
 * the check and the decoder's factory for the code that chooses a video backend.
 */
#include "platform/services/ffmpeg/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include "platform/files/read_file.h"
#include "platform/services/thread_log.h"

namespace services {
namespace {

// Owners of the FFmpeg objects of one playback, freed in any way out.
struct Playback {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // Runs on early returns too, when some members are still null; the FFmpeg free functions
    // accept that.
    ~Playback() {
        sws_freeContext(scaler);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
        av_packet_free(&packet);
        av_frame_free(&frame);
    }
};

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

constexpr int MaxSide = 4096;

// A clip is an mp4 file and nothing else: it is read by the mp4 demuxer alone (no probing, so a
// playlist or any other format named .mp4 is not opened as one) and through the file protocol
// alone, with the demuxer's references to other files off, so a clip can never make FFmpeg read
// another file or reach the network.
int OpenClip(AVFormatContext** format, const std::filesystem::path& file) {
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", "mov,mp4,m4a,3gp,3g2,mj2", 0);
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "enable_drefs", "0", 0);
    // Named with its protocol, so a folder name with a ":" in it cannot pass for another protocol.
    const std::string url = "file:" + file.string();
    int rc = avformat_open_input(format, url.c_str(), av_find_input_format("mp4"), &options);
    // The open call takes out the options it used and leaves the others in the dictionary, so it
    // is freed on success and failure alike.
    av_dict_free(&options);
    return rc;
}

}  // namespace

VideoBackend ffmpeg::Backend() {
    return {&CheckPlayable,
            [](const std::filesystem::path& file, std::shared_ptr<render::FrameSlot> slot, bool loop,
               int maxWidth) -> std::unique_ptr<VideoStream> {
                return std::make_unique<VideoDecoder>(file, std::move(slot), loop, maxWidth);
            }};
}

void ffmpeg::Install() {
    VideoBackend::Use(Backend());
}

// Returns an empty string for a playable clip, otherwise the reason. It goes as far as a decoded
// frame because a file can have valid headers and still hold nothing decodable.
std::string ffmpeg::CheckPlayable(const std::filesystem::path& file) {
    if (std::string why; !files::IsRegularFile(file, why)) return "the file " + why;
    Playback p;
    if (!p.packet || !p.frame) return "out of memory";
    int rc = OpenClip(&p.format, file);
    if (rc < 0) return "not an mp4 clip: " + AvError(rc);
    if ((rc = avformat_find_stream_info(p.format, nullptr)) < 0) return "no stream information: " + AvError(rc);
    const AVCodec* decoder = nullptr;
    int stream = av_find_best_stream(p.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder) return "no video stream";
    p.codec = avcodec_alloc_context3(decoder);
    if (!p.codec || avcodec_parameters_to_context(p.codec, p.format->streams[stream]->codecpar) < 0)
        return "bad codec parameters";
    if (avcodec_open2(p.codec, decoder, nullptr) < 0) return "cannot decode";
    if (p.codec->width <= 0 || p.codec->height <= 0 || p.codec->width > MaxSide || p.codec->height > MaxSide)
        return "unusable frame size";
    // The limit of 256 counts packets of all streams, audio included, so a long file without a
    // usable frame is not read to its end.
    for (int packets = 0; packets < 256 && av_read_frame(p.format, p.packet) >= 0; ++packets) {
        bool mine = p.packet->stream_index == stream;
        if (mine) avcodec_send_packet(p.codec, p.packet);
        av_packet_unref(p.packet);
        if (mine && avcodec_receive_frame(p.codec, p.frame) >= 0) return {};
    }
    // A null packet tells the decoder that no more input comes, so it releases frames it held back
    // for reordering; a very short clip may yield its first one only here.
    avcodec_send_packet(p.codec, nullptr);
    if (avcodec_receive_frame(p.codec, p.frame) >= 0) return {};
    return "no frame could be decoded";
}

VideoDecoder::VideoDecoder(std::filesystem::path file, std::shared_ptr<render::FrameSlot> slot, bool loop, int maxWidth)
    : _file(std::move(file)), _slot(std::move(slot)), _loop(loop), _maxWidth(maxWidth > 0 ? maxWidth : 480) {
    // Started in the body, after the initialiser list has filled the fields that Run reads.
    _thread = std::thread([this] { Run(); });
}

VideoDecoder::~VideoDecoder() {
    {
        // Set under the mutex so that WaitUntil cannot test the flag, miss the notification and
        // then sleep on.
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

// True when the time has come, false when the decoder is being stopped. A time already past
// returns without sleeping.
bool VideoDecoder::WaitUntil(std::chrono::steady_clock::time_point at) {
    std::unique_lock lock(_mutex);
    _wake.wait_until(lock, at, [this] { return _stop; });
    return !_stop;
}

void VideoDecoder::Run() {
    // A stop counts as a normal end, since Play returns true for it. The failure is stored before
    // _finished, so the verdict is in place when the end is announced.
    if (!Play()) _failed = true;
    _finished = true;
}

bool VideoDecoder::Play() {
    Playback p;
    std::string name = _file.filename().string();
    auto fail = [&](const std::string& why) {
        ThreadLog::Error("VIDEO: " + name + ": " + why);
        return false;
    };
    // FFmpeg opens by name and would wait for good on a FIFO, and this thread is joined at exit.
    if (std::string why; !files::IsRegularFile(_file, why)) return fail("the file " + why);
    if (!p.packet || !p.frame) return fail("out of memory");
    int rc = OpenClip(&p.format, _file);
    if (rc < 0) return fail("cannot open as an mp4 clip: " + AvError(rc));
    if ((rc = avformat_find_stream_info(p.format, nullptr)) < 0) return fail("no stream information: " + AvError(rc));
    const AVCodec* decoder = nullptr;
    int stream = av_find_best_stream(p.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder) return fail("no video stream");
    AVStream* video = p.format->streams[stream];
    p.codec = avcodec_alloc_context3(decoder);
    if (!p.codec || avcodec_parameters_to_context(p.codec, video->codecpar) < 0) return fail("bad codec parameters");
    if ((rc = avcodec_open2(p.codec, decoder, nullptr)) < 0) return fail("cannot decode: " + AvError(rc));
    int w = p.codec->width, h = p.codec->height;
    if (w <= 0 || h <= 0 || w > MaxSide || h > MaxSide) return fail("unusable frame size");
    // Scales down to the allowed width, never up, and rounds both sides down to even numbers. For
    // 1280x714 and a limit of 480, the height is 714 * 480 / 1280 = 267, made 266. A very flat
    // 4096x4 clip would come to 0 and is raised to 2.
    int outW = std::min(w, _maxWidth) & ~1;
    int outH = std::max(2, static_cast<int>(static_cast<long long>(h) * outW / w) & ~1);
    AVRational rate = av_guess_frame_rate(p.format, video, nullptr);
    double fps = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;
    // Written as a negation so that a NaN also falls back to 25. At 25 fps a frame lasts 40 ms.
    if (!(fps >= 1 && fps <= 120)) fps = 25.0;
    _fps = fps;

    const auto frameTime =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / fps));
    auto due = std::chrono::steady_clock::now();
    long shownThisPass = 0;

    // False means either no scaler or a stop; drain passes both on as AVERROR_EXIT, and the main
    // loop tells them apart by _stop.
    auto present = [&]() -> bool {
        if (p.frame->width != w || p.frame->height != h) return true;  // a size change mid-clip: skip the frame
        // Reuses the scaler while the parameters stay the same and replaces it if the pixel format
        // changes.
        p.scaler = sws_getCachedContext(p.scaler, w, h, static_cast<AVPixelFormat>(p.frame->format), outW, outH,
                                        AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!p.scaler) return false;
        render::VideoFrame out;
        out.width = outW;
        out.height = outH;
        out.rgba.resize(static_cast<size_t>(outW) * outH * 4);
        // RGBA is packed into a single plane, so only the first pointer and stride are used.
        uint8_t* planes[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
        int strides[4] = {outW * 4, 0, 0, 0};
        sws_scale(p.scaler, p.frame->data, p.frame->linesize, 0, h, planes, strides);
        // The wait comes after the conversion, so the conversion time does not delay the frame.
        // When stopped, the finished frame is dropped.
        if (!WaitUntil(due)) return false;
        _slot->Put(std::move(out));
        ++_frames;
        ++shownThisPass;
        due += frameTime;
        // After a stall, go on from now rather than rushing through the frames that were due.
        auto now = std::chrono::steady_clock::now();
        // At 25 fps a lag of up to 160 ms is caught up by showing frames without a wait; beyond
        // that the schedule restarts from now.
        if (due < now - frameTime * 4) due = now;
        return true;
    };
    // Takes out every frame the decoder has ready, as one packet may yield none or several. EAGAIN
    // asks for more input and EOF ends a flush, so both are 0. Other decode errors are returned,
    // but the callers act only on AVERROR_EXIT, so the clip goes on.
    auto drain = [&]() -> int {
        for (;;) {
            int r = avcodec_receive_frame(p.codec, p.frame);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return 0;
            if (r < 0) return r;
            bool ok = present();
            av_frame_unref(p.frame);
            if (!ok) return AVERROR_EXIT;
        }
    };

    for (;;) {
        rc = av_read_frame(p.format, p.packet);
        if (rc >= 0) {
            if (p.packet->stream_index == stream) {
                int s = avcodec_send_packet(p.codec, p.packet);
                // A damaged packet loses its frame; the clip goes on.
                (void)s;
            }
            av_packet_unref(p.packet);
            int d = drain();
            if (d == AVERROR_EXIT) return !_stop ? fail("cannot convert frames") : true;
            continue;
        }
        // End of the file (or a read error, which ends it the same way).
        avcodec_send_packet(p.codec, nullptr);
        if (drain() == AVERROR_EXIT) return !_stop ? fail("cannot convert frames") : true;
        // Also guards looping: a pass that shows nothing would otherwise start over endlessly
        // without ever waiting.
        if (shownThisPass == 0)
            return fail(rc == AVERROR_EOF ? "no frame could be decoded" : "read error: " + AvError(rc));
        if (!_loop) return true;
        shownThisPass = 0;
        if (av_seek_frame(p.format, stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return fail("cannot start over");
        // After the null packet the decoder accepts no input until it is flushed. The due time is
        // carried over, so the next pass follows without a gap in the schedule.
        avcodec_flush_buffers(p.codec);
        {
            std::lock_guard lock(_mutex);
            if (_stop) return true;
        }
    }
}

}  // namespace services
