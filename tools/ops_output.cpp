/*
 * Gathers drawing-operation lines in one buffer and writes it with fwrite each time it reaches 64
 * KB; finish writes the rest, flushes the stream and reports whether any write failed.
 */
#include "tools/ops_output.h"

namespace chant::tool {

namespace {

constexpr qsizetype kBufferBytes = 64 * 1024;

}  // namespace

OpsOutput::OpsOutput(std::FILE* stream) : stream_(stream) {
    buffer_.reserve(kBufferBytes + 1024);
}

void OpsOutput::add(const SurfaceOp& op) {
    appendOpLine(buffer_, op);
    if (buffer_.size() >= kBufferBytes)
        writeBuffer();
}

void OpsOutput::writeBuffer() {
    // After one failed write, later buffers are dropped unwritten but are still emptied.
    if (!failed_ && !buffer_.isEmpty() &&
        std::fwrite(buffer_.constData(), 1, static_cast<size_t>(buffer_.size()), stream_) !=
            static_cast<size_t>(buffer_.size()))
        failed_ = true;
    buffer_.resize(0);  // keeps its room
}

bool OpsOutput::finish() {
    writeBuffer();
    if (std::fflush(stream_) != 0)
        failed_ = true;
    return !failed_;
}

}  // namespace chant::tool
