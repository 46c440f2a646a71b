// JPEG through libjpeg. libjpeg's default error handler exits the process; ours
// jumps back to the decoding function, which frees libjpeg's state and throws.
// A stream that ends before the image does is refused too.
#include "kit/Bitmap.h"

#include "kit/Exception.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

namespace Xli::Jpeg
{
    namespace
    {
        struct ErrorHandler
        {
            jpeg_error_mgr base;
            std::jmp_buf jump;
            char message[JMSG_LENGTH_MAX];
        };

        [[noreturn]] void OnError(j_common_ptr info)
        {
            auto* handler = reinterpret_cast<ErrorHandler*>(info->err);
            (*info->err->format_message)(info, handler->message);
            std::longjmp(handler->jump, 1);
        }

        void OnMessage(j_common_ptr info, int level)
        {
            // A warning that the data ended early means the image is incomplete.
            if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
                OnError(info);
        }

        enum class Outcome
        {
            Decoded,
            LibraryError,
            TooLarge,
        };

        // Runs every libjpeg call under the jump point. Only trivially
        // destructible locals live here, so the jump skips no destructor; the
        // bitmap belongs to the caller.
        Outcome Run(jpeg_decompress_struct& info, ErrorHandler& handler, std::span<const uint8_t> bytes, Bitmap& bitmap)
        {
            info.err = jpeg_std_error(&handler.base);
            handler.base.error_exit = OnError;
            handler.base.emit_message = OnMessage;
            handler.message[0] = 0;
            if (setjmp(handler.jump))
            {
                jpeg_destroy_decompress(&info);
                return Outcome::LibraryError;
            }
            jpeg_create_decompress(&info);
            info.mem->max_memory_to_use = long(MaxBitmapBytes) * 2;
            jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
            jpeg_read_header(&info, TRUE);
            if (info.image_width > unsigned(MaxBitmapSide) || info.image_height > unsigned(MaxBitmapSide) ||
                size_t(info.image_width) * info.image_height * 3 > MaxBitmapBytes)
            {
                jpeg_destroy_decompress(&info);
                return Outcome::TooLarge;
            }
            info.out_color_space = JCS_RGB; // grey is expanded to RGB
            jpeg_start_decompress(&info);
            if (info.output_components != 3)
                ERREXIT(&info, JERR_CONVERSION_NOTIMPL);
            try
            {
                bitmap = Bitmap(int(info.output_width), int(info.output_height), BitmapFormat::RGB8);
            }
            catch (...)
            {
                jpeg_destroy_decompress(&info);
                throw;
            }
            while (info.output_scanline < info.output_height)
            {
                JSAMPROW row = bitmap.GetRow(int(info.output_scanline));
                jpeg_read_scanlines(&info, &row, 1);
            }
            jpeg_finish_decompress(&info);
            jpeg_destroy_decompress(&info);
            return Outcome::Decoded;
        }
    }

    Bitmap Decode(std::span<const uint8_t> bytes)
    {
        if (bytes.empty())
            XLI_THROW("Unable to decode JPEG: no data");
        jpeg_decompress_struct info;
        std::memset(&info, 0, sizeof info);
        ErrorHandler handler;
        Bitmap bitmap;
        switch (Run(info, handler, bytes, bitmap))
        {
        case Outcome::Decoded: return bitmap;
        case Outcome::TooLarge: XLI_THROW("JPEG image is too large");
        case Outcome::LibraryError: break;
        }
        XLI_THROW(String("Unable to decode JPEG: ") + handler.message);
    }
}
