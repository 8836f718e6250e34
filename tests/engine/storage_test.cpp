/*
 * Checks what outlives an app, a killed process or a damaged file, and how JSON text becomes
 * records and back. The store tests write through a store, end its app or process, then read the
 * same folder again; the JSON tests need no app.
 */
#include <csignal>

#include "engine/base/files.h"
#include "engine/base/serializer.h"
#include "engine/storage/key_value_store.h"
#include "support/engine_test.h"

namespace {
using namespace engine;
using StorageTest = EngineTest;

TEST_F(StorageTest, ARestartKeepsTheStoresAndForgetsStaticState) {
    struct Counter {
        int count = 0;
    };
    Static<Counter>().count = 3;
    Preferences().SetFloat("volume", 1);
    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // 6 + 1 + 3 bytes.
    ProgressStore().SetString("doll", std::string("미라\0보", 10));
    ProgressStore().SetInt("gone", 1);
    ProgressStore().Flush();
    // Deleted after the flush, so the restart itself must carry the deletion to the file.
    ProgressStore().DeleteKey("gone");
    Restart();
    EXPECT_EQ(Static<Counter>().count, 0);
    EXPECT_EQ(Preferences().GetFloat("volume"), 1);
    // A value stored as a float is not read as an int; the default comes back.
    EXPECT_EQ(Preferences().GetInt("volume", -1), -1);
    EXPECT_EQ(ProgressStore().GetString("doll"), std::string("미라\0보", 10));
    EXPECT_FALSE(ProgressStore().HasKey("gone") || Preferences().HasKey("doll"));
}

TEST_F(StorageTest, AFlushedValueSurvivesBeingKilled) {
    const std::string path = folder / "killed.db";
    const auto writeAndDie = [&] {
        KeyValueStore store(path);
        store.SetInt("flushed", 7);
        store.Flush();
        store.SetInt("unflushed", 8);
        // Cannot be caught, so no destructor gets to write the second value. EXPECT_EXIT runs this
        // in a child process.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    const KeyValueStore store(path);
    EXPECT_EQ(store.GetInt("flushed"), 7);
    EXPECT_FALSE(store.HasKey("unflushed"));
}

TEST_F(StorageTest, ADamagedStoreIsSetAsideEachTime) {
    for (const std::string aside : {"progress.db.damaged", "progress.db.damaged-2"}) {
        // The running app must let go of its store before the file is overwritten.
        app.reset();
        // Filled with the last letter of the name, "d" or "2", so the two damaged files can be
        // told apart.
        const std::string rubbish(5000, aside.back());
        ASSERT_TRUE(files::Write(folder / "progress.db", rubbish));
        StartApp();
        ProgressStore().SetInt("fresh", 1);
        EXPECT_TRUE(ProgressStore().Flush());
        EXPECT_EQ(files::Read(folder / aside), rubbish);
    }
}

TEST(Json, BadTextIsAParseFailure) {
    // Well formed, but nested so deeply that a parser recursing without limit would run out of
    // stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text :
         {deep, std::string(), std::string("{\"a\":"), std::string("[1,]"), std::string("1e999")}) {
        EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 20);
    }
}

enum class Kind { Plain, Fancy };
struct Base {
    Kind kind = Kind::Plain;
    int index = 1;
    ENGINE_RECORD(Base, (), (kind, index))
};
struct Derived : Base {
    Color tint = Color::White();
    std::vector<float> sizes;
    ENGINE_RECORD(Derived, (Base), (tint, sizes))
};

TEST(Serializer, WritesFieldsInOrderAndReadsAroundWrongOnes) {
    // The text for index and the b too large for a float keep their defaults, as do the absent r
    // and a. Base fields are written first, whatever the order read.
    const auto record = Deserialize<Derived>(R"({"sizes":[0.1,2.0],"index":"x","kind":1,"tint":{"g":0.5,"b":1e300}})");
    ASSERT_TRUE(record);
    EXPECT_EQ(Serialize(*record), R"({"kind":1,"index":1,"tint":{"r":1,"g":0.5,"b":1,"a":1},"sizes":[0.1,2]})");
    EXPECT_FALSE(Deserialize<Derived>("[]"));
}

}  // namespace
