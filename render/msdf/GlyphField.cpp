#include "render/msdf/GlyphField.h"

#include "render/msdf/EdgeColoring.h"
#include "render/msdf/ErrorCorrection.h"
#include "render/msdf/Parallel.h"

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
        Vector2 threshold(1.001 / (p.projection.scale.x * p.range), 1.001 / (p.projection.scale.y * p.range));
        correctErrors(bitmap, threshold);
        return true;
    }

    void generateGlyphFields(std::vector<GlyphJob>& jobs, const FieldParameters& p)
    {
        forEachItem(int(jobs.size()), p.threads, [&](int i, int rowThreads) {
            FieldParameters one = p;
            one.threads = rowThreads;
            jobs[size_t(i)].ok = generateGlyphField(jobs[size_t(i)].shape, jobs[size_t(i)].field, one);
        });
    }

} // namespace msdf
