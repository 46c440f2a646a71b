/*
 * Turns glyph outlines into distance fields, singly or as a batch whose worker threads each call
 * the single-glyph pipeline. The pipeline's steps change the shape and bitmap in place, each
 * relying on what the one before left there.
 */
#include "render/msdf/GlyphField.h"

#include "render/msdf/EdgeColoring.h"
#include "render/msdf/ErrorCorrection.h"
#include "render/msdf/Parallel.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace msdf
{

    bool generateGlyphField(Shape& shape, Bitmap3f& bitmap, const FieldParameters& p)
    {
        if (!shape.validate())
            return false;
        shape.normalize();
        colorEdgesSimple(shape, p.angleThreshold, p.seed);
        generateMsdf(bitmap, shape, p.range, p.projection, p.threads);
        correctSign(bitmap, shape, p.projection);
        // With the default scale 4 and range 3 this is 1.001 / 12, about 0.0834, against the
        // 0.0833 by which a value changes over one texel.
        Vector2 threshold(1.001 / (p.projection.scale.x * p.range), 1.001 / (p.projection.scale.y * p.range));
        correctErrors(bitmap, threshold);
        return true;
    }

    void generateGlyphFields(std::vector<GlyphJob>& jobs, const FieldParameters& p)
    {
        // The costliest first (a field's cost grows with its edges), so that
        // the cores do not wait for one long glyph at the end.
        std::vector<size_t> order(jobs.size());
        std::iota(order.begin(), order.end(), size_t(0));
        auto cost = [&](size_t i) {
            return size_t(jobs[i].shape.edgeCount()) * size_t(jobs[i].field.width()) * size_t(jobs[i].field.height());
        };
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return cost(a) > cost(b); });
        // The order holds each index once, so no two threads ever touch the same job.
        forEachItem(int(jobs.size()), p.threads, [&](int i, int rowThreads) {
            FieldParameters one = p;
            // The share handed in replaces p.threads; otherwise each glyph would start a full set
            // of threads.
            one.threads = rowThreads;
            GlyphJob& job = jobs[order[size_t(i)]];
            job.ok = generateGlyphField(job.shape, job.field, one);
        });
    }

} // namespace msdf
