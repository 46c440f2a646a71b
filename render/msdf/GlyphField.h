#pragma once

#include "render/msdf/Bitmap3f.h"
#include "render/msdf/Generator.h"
#include "render/msdf/Shape.h"

#include <cstdint>
#include <vector>

namespace msdf
{

    // Everything that decides how a glyph's field is made.
    struct FieldParameters
    {
        double range = 3;                      // shape units from 0 to full value
        Projection projection{{4, 4}, {7, 8}}; // shape units to pixels
        double angleThreshold = 3.0;           // corners: turns sharper than pi - this
        uint64_t seed = 0;
        int threads = 0; // 0: one per core
    };

    // The whole pipeline for one glyph: validate, normalise, colour the edges,
    // generate, correct the sign by the non-zero rule, then remove interpolation
    // artefacts (threshold: just over one texel's worth of distance per axis).
    // False, with the bitmap untouched, when the shape does not validate.
    bool generateGlyphField(Shape& shape, Bitmap3f& bitmap, const FieldParameters& parameters = {});

    // One glyph to make: its outline in, its field out; ok is false when the
    // outline does not validate (the field then stays as it was).
    struct GlyphJob
    {
        Shape shape;
        Bitmap3f field;
        bool ok = false;
    };

    // generateGlyphField for every job on parameters.threads threads (0: one per
    // core), one glyph per thread; a glyph's rows are shared out only when fewer
    // glyphs than threads remain. The fields are those made one by one.
    void generateGlyphFields(std::vector<GlyphJob>& jobs, const FieldParameters& parameters = {});

} // namespace msdf
