#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/statics/parser.h"
#include "engine/scene/routine.h"

namespace Varnolt::Statics {

// Finds the files of the static tables, by the list of their versions, and hands them to a parser.
class Helper {
public:
    using LoadingListener = std::function<void(bool isSuccess)>;

    explicit Helper(std::unique_ptr<IParser> parser) : _parser(std::move(parser)) {}

    static void Init(std::unique_ptr<IParser> parser);
    // Throws before Init, as the two loaders do.
    static Helper& singleton();

    // From the app's resources. The callback, if any, has run when this returns.
    static void Load(const LoadingListener& callback);
    // False when there is no list of versions. A table without a file is skipped.
    bool LoadFromResources();
    static bool LoadData(std::string_view fileName, int version, std::string& loadedString);

    // Asks the server for the versions, and downloads the tables that the app does not ship in that version. Without
    // an answer it does as Load. It reports false when a table could not be downloaded.
    static engine::Routine Co_LoadFromServer(LoadingListener callback);
    // Downloaded tables are not kept between runs.
    static void SaveToLocal(std::string_view /*fileName*/, int /*version*/, std::string_view /*loadedString*/) {}

    static std::string URL();
    // The list of versions last read, as JSON; empty before the first.
    static std::string staticVersions();

private:
    // False when the app does not ship that version.
    bool ParseShipped(std::string_view name, int version);

    std::unique_ptr<IParser> _parser;
};

}  // namespace Varnolt::Statics
