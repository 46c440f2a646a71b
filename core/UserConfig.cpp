// The settings record and config.cfg.

#include "core/UserConfig.h"

#include "kit/File.h"
#include "kit/Json.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <unistd.h>

namespace Vantel
{
    namespace
    {
        // Runs one read of the file's values on its own: a missing key
        // leaves the field alone, and each read keeps the field when the
        // value does not convert.
        void ReadKey(const Xli::Value& file, const Xli::String& key, const std::function<void(const Xli::Value&)>& read)
        {
            Xli::Value value;
            // A key that is present but holds Undefined counts as missing, so read never sees an
            // Undefined value.
            if (file.TryGetValue(key, value) && !value.IsUndefined())
                read(value);
        }

        void ReadString(const Xli::Value& file, const Xli::String& key, Xli::String& field)
        {
            ReadKey(file, key, [&](const Xli::Value& v) {
                if (v.IsString())
                    field = v.GetString();
            });
        }

        void ReadBool(const Xli::Value& file, const Xli::String& key, bool& field)
        {
            // A value that does not convert makes value_or assign the field to itself.
            ReadKey(file, key, [&](const Xli::Value& v) { field = v.AsBool().value_or(field); });
        }

        // A number (or the text of one) within low..high; anything else
        // keeps the field.
        void ReadInt(const Xli::Value& file, const Xli::String& key, int& field, int low, int high)
        {
            ReadKey(file, key, [&](const Xli::Value& v) {
                if (v.IsDouble())
                {
                    // The fraction is cut towards zero before the range test, so 8001.9 gives
                    // 8001. The test runs on the double because casting one that does not fit an
                    // int is undefined.
                    const double value = std::trunc(v.ToDouble());
                    if (value >= low && value <= high) // false for NaN
                        field = static_cast<int>(value);
                }
                else if (v.IsNumber() || v.IsString())
                {
                    // The range is tested in 64 bits, before the cast could cut off high bits and
                    // turn a huge number into a plausible one.
                    const std::optional<int64_t> value = v.AsInt64();
                    if (value && *value >= low && *value <= high)
                        field = static_cast<int>(*value);
                }
            });
        }

        void ReadObject(const Xli::Value& file, const Xli::String& key, Xli::Value& field)
        {
            ReadKey(file, key, [&](const Xli::Value& v) {
                if (v.IsObject())
                    field = v;
            });
        }

        // A file that exists but will not be written over (made read-only on
        // purpose) is left as it is.
        bool MayReplace(const Xli::String& path)
        {
            // A path that does not exist yet passes, so that the first save can create the file.
            return !Xli::File::Exists(path) || ::access(path.c_str(), W_OK) == 0;
        }
    }

    UserConfig* UserConfig::Instance()
    {
        static UserConfig instance;
        return &instance;
    }

    UserConfig::UserConfig()
        : ui_scales(Xli::Value::MakeOrderedObject()), window_placements(Xli::Value::MakeOrderedObject())
    {
        network_address[0] = "127.0.0.1";
        for (int i = 0; i < EndpointCount; ++i)
        {
            // Endpoint A gets 8001 and listens on 8000; each further one is 1000 higher, up to
            // 12001 and 12000 for E. Only A starts with an address.
            network_port[i] = 8001 + 1000 * i;
            network_listen_port[i] = 8000 + 1000 * i;
        }
    }

    Xli::String UserConfig::ConnectionKey(const Xli::String& base, int index)
    {
        if (index <= 0)
            return base;
        // Index 1 gives "B" and index 4 gives "E". The cast is needed because 'A' + index is an
        // int. Save and Load both build their keys here, so a change to the format orphans the
        // values already in files.
        return base + "__" + static_cast<char>('A' + index);
    }

    void UserConfig::Save()
    {
        try
        {
            const Xli::String path = GetConfigFilePath();
            if (path.empty())
                return;
            Xli::Value file = Xli::Value::MakeOrderedObject();
            file.Set("fullscreen", fullscreen);
            file.Set("project_filename", project_filename);
            file.Set("midi_out_device", midi_out_device);
            file.Set("midi_in_device", midi_in_device);
            file.Set("confirm_widget_delete", confirm_widget_delete);
            file.Set("confirm_quit", confirm_quit);
            file.Set("swipe_to_change", swipe_to_change);
            file.Set("transition", transition);
            file.Set("transition_speed", static_cast<double>(transition_speed));
            file.Set("ui_scales", ui_scales);
            file.Set("window_placements", window_placements);
            file.Set("glow", glow);
            for (int i = 0; i < EndpointCount; ++i)
            {
                // An empty address is left out, so the next Load finds no key and keeps the value
                // the field already has.
                if (!network_address[i].empty())
                    file.Set(ConnectionKey("network_address", i), network_address[i]);
                file.Set(ConnectionKey("network_port", i), network_port[i]);
                file.Set(ConnectionKey("network_listen_port", i), network_listen_port[i]);
                file.Set(ConnectionKey("send_bundles", i), send_bundles[i]);
            }
            // The whole text exists before the disk is touched, so an exception while building it
            // cannot affect the old file.
            const Xli::String text = Xli::Json::Write(file);
            // The folder is created first because on a first run it may not exist; if that fails,
            // nothing is written.
            if (!CreateDirectories(Xli::Path::GetDirectoryName(path)) || !MayReplace(path))
                return;
            Xli::File::WriteAllText(path, text);
        }
        catch (const std::exception&)
        {
            // Nothing is reported; the record and the old file stay as they were.
        }
    }

    void UserConfig::Load()
    {
        const Xli::String path = GetConfigFilePath();
        Xli::Value file;
        // Declared outside the try so that the handler can still reach what was read when Parse
        // throws.
        Xli::String text;
        try
        {
            if (!path.empty() && Xli::File::Exists(path))
            {
                text = Xli::File::ReadAllText(path);
                file = Xli::Json::Parse(text);
            }
        }
        catch (const std::exception&)
        {
            // Unreadable or not JSON (hand-broken, truncated): defaults. The
            // next save writes over the file, so a copy of what it held is
            // kept beside it.
            file = Xli::Value();
            // The text is still empty when the read itself failed, and blank when the file held
            // nothing; neither is worth a copy.
            if (!Xli::Trim(text).empty())
            {
                // Has its own try because a failure to write the copy must not keep the program
                // from starting with its defaults.
                try
                {
                    Xli::File::WriteAllText(path + ".broken", text);
                }
                catch (const std::exception&)
                {}
            }
        }

        // Skipped after a failed parse and for JSON whose top level is not an object. The clean-up
        // of ui_scales below runs in either case.
        if (file.IsObject())
        {
            ReadBool(file, "fullscreen", fullscreen);
            ReadString(file, "project_filename", project_filename);
            ReadString(file, "midi_out_device", midi_out_device);
            ReadString(file, "midi_in_device", midi_in_device);
            ReadBool(file, "confirm_widget_delete", confirm_widget_delete);
            ReadBool(file, "confirm_quit", confirm_quit);
            ReadBool(file, "swipe_to_change", swipe_to_change);
            ReadInt(file, "transition", transition, FirstTransition, LastTransition);
            ReadKey(file, "transition_speed", [&](const Xli::Value& v) {
                const std::optional<double> speed = v.AsDouble(); // the slider's range is 0 to 1
                // Unlike ReadInt, this brings an out-of-range number to the nearest bound: 1.7
                // becomes 1.0. NaN has to be refused first, as std::clamp would hand it through.
                if (speed && std::isfinite(*speed))
                    transition_speed = static_cast<float>(std::clamp(*speed, 0.0, 1.0));
            });
            ReadObject(file, "ui_scales", ui_scales);
            ReadObject(file, "window_placements", window_placements);
            ReadBool(file, "glow", glow);
            for (int i = 0; i < EndpointCount; ++i)
            {
                ReadString(file, ConnectionKey("network_address", i), network_address[i]);
                ReadInt(file, ConnectionKey("network_port", i), network_port[i], 0, MaxPort);
                ReadInt(file, ConnectionKey("network_listen_port", i), network_listen_port[i], 0, MaxPort);
                ReadBool(file, ConnectionKey("send_bundles", i), send_bundles[i]);
            }
        }

        // The scales are keyed by file name, within range; 100 is no entry.
        Xli::Value scales = Xli::Value::MakeOrderedObject();
        // Builds a new object rather than changing the one being iterated. With min_ui_scale at
        // 10, an entry of 5 becomes 10 and one of 5000 becomes 1000. A key that holds a full path
        // is cut to its file name, the form GetProjectUiScale looks up.
        if (ui_scales.IsObject())
            for (const Xli::ValueEntry& entry : ui_scales.Entries())
            {
                // an entry that does not convert is dropped
                if (const std::optional<int64_t> read = entry.second.AsInt64())
                {
                    const int percent = ClampUiScale(*read);
                    if (percent != 100)
                        scales.Set(Xli::Path::GetFilename(entry.first), percent);
                }
            }
        ui_scales = scales;
    }

    void UserConfig::MarkSaved()
    {
        // Save does not write this flag and reports no failure, so it stays false even if
        // config.cfg could not be written.
        unsaved = false;
        Save();
    }

    // This name is the key into ui_scales, so projects with the same file name in different
    // folders share one scale.
    Xli::String UserConfig::GetProjectFilename() const { return Xli::Path::GetFilename(project_filename); }

    int UserConfig::ClampUiScale(int64_t percent) const
    {
        // min_ui_scale is a public field and std::clamp requires low <= high, hence the std::min.
        // Clamping in 64 bits comes before the narrowing, so 5000000000 gives 1000 instead of a
        // wrapped number.
        return int(std::clamp<int64_t>(percent, std::min(min_ui_scale, MaxUiScale), MaxUiScale));
    }

    int UserConfig::GetProjectUiScale() const
    {
        Xli::Value value;
        // The stored value is clamped again on reading, because min_ui_scale may have changed
        // since it was stored.
        if (ui_scales.IsObject() && ui_scales.TryGetValue(GetProjectFilename(), value))
            if (const std::optional<int64_t> percent = value.AsInt64())
                return ClampUiScale(*percent);
        return 100;
    }

    void UserConfig::StoreProjectUiScale(int percent)
    {
        // Clamped before the comparison with 100, so the default is recognised in its final form.
        // Nothing is written to disk here; callers follow with Save.
        const int value = ClampUiScale(percent);
        const Xli::String key = GetProjectFilename();
        if (!ui_scales.IsObject())
            ui_scales = Xli::Value::MakeOrderedObject();
        if (value == 100)
            ui_scales.Remove(key);
        else
            ui_scales.Set(key, value);
    }

    void UserConfig::SetProjectUiScale(int percent)
    {
        StoreProjectUiScale(percent);
        Save();
    }

    float UserConfig::GetUiScaleFactor() const { return static_cast<float>(GetProjectUiScale()) / 100.0f; }

    void UserConfig::SetSavedProjectPath(const Xli::String& path)
    {
        // The scale has to be read before project_filename changes, since the lookup goes by the
        // current name. Saving a project at 150 under a new name stores 150 there, and the old
        // name's entry stays.
        const int scale = GetProjectUiScale();
        project_filename = path;
        StoreProjectUiScale(scale);
        unsaved = false;
        Save();
    }

    Xli::String GetConfigFilePath()
    {
        const Xli::String folder = GetUserDataFolder();
        // The name is appended directly, so the folder text has to end with its separator.
        return folder.empty() ? Xli::String() : folder + "config.cfg";
    }
}
