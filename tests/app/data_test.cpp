/*
 * Checks how resource texts become typed rows and records, and how saved progress reaches the
 * disk. The table and array tests replace the resource text, so the expected rows stand beside the
 * checks.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "app/data/json_array_data.h"
#include "app/data/local_loader.h"
#include "app/data/public_data.h"
#include "engine/assets/resources.h"
#include "engine/storage/key_value_store.h"
#include "support/engine_test.h"

namespace {
using namespace engine;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

struct Hat : Data::PublicDataBase {
    void Parse(const Json& row) override { id = row["id"].AsInt(); }
    int id = 0;
};

// The path selects the resource and templateName the array inside it, so a neighbour such as
// "other" is ignored.
struct HatTable : Data::PublicDataParseBase<HatTable, Hat> {
    HatTable() {
        assetPath = "Data/Hats";
        templateName = "hats";
    }
};

using DataFiles = EngineTest;

// The text is replaced after the first access, so a second read would give an empty table. The ids
// 7 and 3 also show that rows are not sorted.
TEST_F(DataFiles, ATableIsReadOnceAndKeepsTheFilesOrder) {
    Resources::OverrideText("Data/Hats", R"({"other": 1, "hats": [{"id": 7}, {"id": 3}]})");
    HatTable::Instance();
    Resources::OverrideText("Data/Hats", R"({"hats": []})");
    EXPECT_THAT(HatTable::Instance().Data(), ElementsAre(Field(&Hat::id, 7), Field(&Hat::id, 3)));
}

TEST_F(DataFiles, AMissingFileIsAnErrorAndAnEmptyTable) {
    EXPECT_TRUE(HatTable::Instance().Data().empty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Data/Hats")));
}

TEST_F(DataFiles, AnArrayRecordReadsAndWritesTheSameShape) {
    Resources::OverrideText("Data/Ids", R"({"data": [4, 2], "note": ""})");
    JsonArrayData<int> ids;
    EXPECT_THAT(ids.GetResourceJsonData("Data/Ids"), ElementsAre(4, 2));
    // The unknown "note" is dropped on reading and does not come back on writing.
    EXPECT_EQ(Serialize(ids), R"({"data":[4,2]})");
}

using Progress = EngineTest;

TEST_F(Progress, AWriteIsOnDiskWhenTheCallReturns) {
    LocalLoader::Instance().SetInt("count", 5);
    // Copying the folder while the loader's store is still in use shows what a crash would leave.
    // The copy is opened as a store of its own, so the 5 cannot come from the loader's memory.
    const TempFolder crashed;
    std::filesystem::copy(Application::PersistentDataPath(), crashed.Path());
    EXPECT_EQ(KeyValueStore(crashed / "progress.db").GetInt("count"), 5);
}

TEST_F(Progress, DeletingAllEmptiesBothStores) {
    LocalLoader::Instance().SetStr("name", "Mira");
    Preferences().SetInt("sa_l", 23);
    LocalLoader::Instance().DeleteAll();
    EXPECT_EQ(LocalLoader::Instance().GetStr("name", "nobody"), "nobody");
    EXPECT_FALSE(Preferences().HasKey("sa_l"));
}
}  // namespace
