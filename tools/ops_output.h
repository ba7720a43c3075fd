// The lines of drawing operations (render/ops_lines.h) written out as they are drawn:
// made in one buffer that is handed to the stream whenever it holds 64 KB, so that a long
// chant's operations are neither kept nor turned into texts first.
#pragma once

#include "render/recording_surface.h"

#include <QByteArray>

#include <cstdio>

namespace chant::tool {

class OpsOutput : public SurfaceOpSink {
public:
    explicit OpsOutput(std::FILE* stream);
    void add(const SurfaceOp& op) override;
    // Writes what is left and flushes the stream; false when a write failed (errno says
    // why).
    bool finish();

private:
    void writeBuffer();

    std::FILE* stream_;
    QByteArray buffer_;
    bool failed_ = false;
};

}  // namespace chant::tool
