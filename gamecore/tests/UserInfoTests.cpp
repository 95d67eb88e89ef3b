/*
 * Checks how UserInfo keeps a player's best runs and counters and stores them in the preferences.
 * Each run goes into a list sorted by score, and the list is saved as one JSON text under
 * "UserInfo", while the counters also have keys of their own, which win when reading. Texts that
 * cannot be read whole are copied to a key stamped with the time and reported once, and the
 * readable records are used. The fixture swaps in a recording store, a set clock and a log sink,
 * so that writes, stamps and errors can be compared exactly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/interface/DateTime.h"
#include "base/interface/Dev.h"
#include "base/interface/LogSink.h"
#include "gamecore/interface/UserInfo.h"
#include "gamecore/tests/GameCoreFixture.h"
#include "platform/interface/DeviceClock.h"
#include "platform/interface/PreferenceStore.h"

namespace Kiro::Testing {
namespace {

using KiroSystem::DateTime;
using KiroSystem::DateTimeKind;
using SS::Inner::UserInfo;

// A moment in May 2024, at noon unless told otherwise, so tests can order runs by the day alone.
DateTime At(int day, int hour = 12, int ms = 0) {
    return DateTime(2024, 5, day, hour, 0, 0, ms, DateTimeKind::Utc);
}

std::vector<int32_t> Scores(const UserInfo& user) {
    std::vector<int32_t> scores;
    for (const UserInfo::MyRecord& record : user.MyRecords) scores.push_back(record.Score);
    return scores;
}

class UserInfoTest : public ::testing::Test {
protected:
    std::string Stored(const std::string& key) const {
        return Store.Values.GetString(key).value_or("<none>");
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const LogEntry& entry : Log.Entries)
            if (entry.Level == LogLevel::Error) errors.push_back(entry.Message);
        return errors;
    }
    // A store whose "UserInfo" text is `text`, read by a new record store.
    UserInfo Load(const std::string& text) {
        // Setting `Store.Values` directly goes past the recording, so TakeWrites() later shows
        // only what UserInfo itself wrote.
        Store.Values.SetString("UserInfo", text);
        UserInfo user;
        user.FromDisk();
        return user;
    }

    // Declaration order matters: the store and the log come before the scoped objects that refer
    // to them, so they are destroyed after those.
    RecordingPreferences Store;
    Platform::ScopedPreferences Installed{Store};
    // 2026-01-02 03:04:05 UTC.
    Platform::VirtualDeviceClock Clock{DateTime(2026, 1, 2, 3, 4, 5).Ticks()};
    CapturingLogSink Log;
    ScopedLogSink Captured{Log};

    // The earlier clock is remembered and put back, because `Clock` is a member and dies with the
    // fixture.
    void SetUp() override { _previousClock = Platform::SetDeviceClock(&Clock); }
    void TearDown() override { Platform::SetDeviceClock(_previousClock); }

private:
    Platform::IDeviceClock* _previousClock = nullptr;
};

TEST_F(UserInfoTest, ARunIsStoredAsTheExactIndentedTextAndItsCountUnderItsOwnKey) {
    UserInfo user;
    user.AddPlayRecord(1234, DateTime(2024, 5, 6, 7, 8, 9, 123, DateTimeKind::Utc));
    EXPECT_EQ(Stored("UserInfo"),
              "{\n"
              "  \"MyRecords\": [\n"
              "    {\n"
              "      \"Score\": 1234,\n"
              "      \"RecordTime\": \"2024-05-06T07:08:09.123Z\"\n"
              "    }\n"
              "  ],\n"
              "  \"LinkToReview\": false,\n"
              "  \"PlayCount\": 1,\n"
              "  \"ReviewCount\": 0,\n"
              "  \"UserId\": \"Guest\"\n"
              "}");
    EXPECT_EQ(Store.Values.GetInt("PlayCount"), 1);
    // The counter is written before the text, and the text already holds the new count of 1.
    // TakeWrites() also empties the record, so the next call lists only later writes.
    EXPECT_EQ(Store.TakeWrites(), (std::vector<std::string>{"PlayCount", "UserInfo"}));

    // The setters write their keys only; the text keeps what it had.
    user.SetReviewCount(5);
    user.SetLinkToReview(true);
    EXPECT_EQ(Store.TakeWrites(), (std::vector<std::string>{"ReviewCount", "LinkToReview"}));
    EXPECT_EQ(Store.Values.GetInt("ReviewCount"), 5);
    EXPECT_EQ(Stored("LinkToReview"), "True");
    EXPECT_NE(Stored("UserInfo").find("\"ReviewCount\": 0"), std::string::npos);

    UserInfo empty;
    empty.SetPlayCount(0);
    Store.TakeWrites();
    // Saving an empty list is the only other shape of the text.
    empty.AddPlayRecord(UserInfo::MyRecord{7, DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc)});
    // A time with no milliseconds is written without a fraction, unlike the .123 above.
    EXPECT_NE(Stored("UserInfo").find("\"RecordTime\": \"2024-01-01T00:00:00Z\""), std::string::npos);
}

TEST_F(UserInfoTest, RunsAreKeptBestFirstAndCappedByOneRemovalPerRun) {
    struct Run {
        int32_t Score;
        int Day;
    };
    struct Case {
        const char* Name;
        std::vector<Run> Runs;
        std::vector<int32_t> Expected;
        int32_t PlayCount;
        size_t Writes;  // keys written: two per counted run
    };
    // The 21 runs score 10, 20 and so on up to 210. The best twenty, in stored order, are 210 down
    // to 20, so only the 10 has to go.
    std::vector<Run> twentyOnes;
    std::vector<int32_t> twentyBest;
    for (int i = 1; i <= 21; ++i) twentyOnes.push_back({i * 10, 1});
    for (int i = 21; i >= 2; --i) twentyBest.push_back(i * 10);
    // Twenty runs from 20 to 210 fill the list, then a 5 arrives as the 21st. It sorts last and is
    // removed at once, so the kept scores are the same as in the case before, while the play count
    // still reaches 21.
    std::vector<Run> lowestLast(twentyOnes.begin() + 1, twentyOnes.end());
    lowestLast.push_back({5, 2});
    std::vector<int32_t> lowestLastKept(twentyBest.begin(), twentyBest.end());

    const Case cases[] = {
        {"zero is neither stored nor counted", {{100, 1}, {0, 2}, {200, 3}}, {200, 100}, 2, 4},
        {"only zero", {{0, 1}}, {}, 0, 0},
        {"equal scores: the later first", {{50, 1}, {50, 3}, {50, 2}}, {50, 50, 50}, 3, 6},
        {"the 21st run removes the lowest", twentyOnes, twentyBest, 21, 42},
        {"a lowest 21st run goes at once, yet counts", lowestLast, lowestLastKept, 21, 42},
        {"negative scores rank last", {{-5, 1}, {3, 1}}, {3, -5}, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clears the keys and the recorded writes of the case before, so each case counts its own
        // from zero.
        Store.Values.DeleteAll();
        Store.TakeWrites();
        UserInfo user;
        for (const Run& run : c.Runs) user.AddPlayRecord(run.Score, At(run.Day));
        EXPECT_EQ(Scores(user), c.Expected);
        EXPECT_EQ(user.PlayCount, c.PlayCount);
        EXPECT_EQ(Store.TakeWrites().size(), c.Writes);
    }

    // The scores alone cannot show the order among equals, so the times are checked too: added on
    // days 1, 3, 2, the runs must end up as 3, 2, 1.
    UserInfo user;
    user.AddPlayRecord(50, At(1));
    user.AddPlayRecord(50, At(3));
    user.AddPlayRecord(50, At(2));
    EXPECT_EQ(user.MyRecords[0].RecordTime, At(3));
    EXPECT_EQ(user.MyRecords[2].RecordTime, At(1));
}

TEST_F(UserInfoTest, ANewRecordBeatsEveryStoredScore) {
    UserInfo user;
    // With no stored run any score is a new record, even zero or a negative one.
    EXPECT_TRUE(user.IsNewRecord(0));
    EXPECT_TRUE(user.IsNewRecord(-100));
    user.AddPlayRecord(300, At(1));
    user.AddPlayRecord(100, At(1));
    struct Case {
        int32_t Score;
        bool New;
    };
    // The best stored score is 300. Equalling it is not a new record; only 301 beats it.
    for (const Case c : {Case{301, true}, Case{300, false}, Case{200, false}, Case{0, false}})
        EXPECT_EQ(user.IsNewRecord(c.Score), c.New) << c.Score;
}

TEST_F(UserInfoTest, CountersComeFromTheirKeysAndRecordsOnlyIntoAnEmptyList) {
    UserInfo writer;
    writer.AddPlayRecord(300, At(2, 1, 5));
    writer.AddPlayRecord(100, At(1));
    // The name goes into the text with the next saved run, yet the reader below still ends with
    // "Guest": the stored id is not taken over.
    writer.UserId = "Somebody";
    writer.AddPlayRecord(200, At(3, 23, 999));
    // From here the keys disagree with the text on purpose, so the values read show which source
    // was used. The deleted review count reads as 0.
    Store.Values.SetInt("PlayCount", 7);
    Store.Values.DeleteKey("ReviewCount");
    // Lower case and surrounding spaces are accepted when reading, although the setter writes
    // "True".
    Store.Values.SetString("LinkToReview", " true ");

    UserInfo reader;
    reader.FromDisk();
    EXPECT_EQ(Scores(reader), (std::vector<int32_t>{300, 200, 100}));
    EXPECT_EQ(reader.MyRecords[0].RecordTime, At(2, 1, 5));
    EXPECT_EQ(reader.MyRecords[1].RecordTime, At(3, 23, 999));
    EXPECT_EQ(reader.PlayCount, 7);  // the text says 3
    EXPECT_EQ(reader.ReviewCount, 0);
    EXPECT_TRUE(reader.LinkToReview);
    EXPECT_EQ(reader.UserId, "Guest");
    // The list is no longer empty, so the records in the text are not added again; otherwise there
    // would be six.
    reader.FromDisk();  // the flow controller's second read
    EXPECT_EQ(reader.MyRecords.size(), 3u);

    // No text: the list stays, the counters are read.
    Store.Values.DeleteKey("UserInfo");
    // A word that is not a truth value reads as false, and no error is logged for it.
    Store.Values.SetString("LinkToReview", "yes");
    UserInfo fresh;
    fresh.FromDisk();
    EXPECT_TRUE(fresh.MyRecords.empty());
    EXPECT_EQ(fresh.PlayCount, 7);
    EXPECT_FALSE(fresh.LinkToReview);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(UserInfoTest, StoredRecordsAreTakenAsStoredUntilTheNextRun) {
    std::string text = "{\"Extra\": {\"a\": [1, 2]}, \"MyRecords\": [";
    // Builds 22 records with scores 1 to 22, lowest first, which is both over the limit and out of
    // order. Extra fields and a numeric user id are mixed in; none of this counts as damage.
    for (int i = 0; i < 22; ++i)
        text += (i ? ", " : "") + std::string("{\"Score\": ") + std::to_string(i + 1) +
                ", \"RecordTime\": \"2024-05-01T00:00:00Z\", \"Note\": null}";
    text += "], \"UserId\": 5}";
    UserInfo user = Load(text);
    ASSERT_EQ(user.MyRecords.size(), 22u);
    EXPECT_EQ(user.MyRecords.front().Score, 1);
    EXPECT_TRUE(Errors().empty());
    // The run makes 23 records, which are sorted before exactly one is removed. The score 1 goes,
    // 100 leads, 2 is now the lowest, and 22 remain: the limit is not enforced in one sweep.
    user.AddPlayRecord(100, At(2));
    ASSERT_EQ(user.MyRecords.size(), 22u);  // sorted, one removed
    EXPECT_EQ(user.MyRecords.front().Score, 100);
    EXPECT_EQ(user.MyRecords.back().Score, 2);
}

TEST_F(UserInfoTest, DamagedTextsStartWithTheReadableRecordsAndAreKeptAside) {
    const std::string good = "{\"Score\": 10, \"RecordTime\": \"2024-05-01T00:00:00Z\"}";
    struct Case {
        const char* Name;
        std::string Text;
        std::vector<int32_t> Readable;
    };
    // When the text as a whole cannot be parsed, or has no proper list, nothing is recovered, not
    // even a good record inside it. When the list is readable, only the bad records are dropped. A
    // score has to be a whole number that fits 32 bits, and a fraction is refused, not rounded.
    const Case cases[] = {
        {"not JSON", "MyRecords: 10", {}},
        {"cut short", "{\"MyRecords\": [" + good + ", {\"Score\": 2", {}},
        {"no object", "[" + good + "]", {}},
        {"a plain text", "\"hello\"", {}},
        {"no record list", "{\"PlayCount\": 3}", {}},
        {"a null list", "{\"MyRecords\": null}", {}},
        {"a list of another kind", "{\"MyRecords\": {\"0\": " + good + "}}", {}},
        {"a null record", "{\"MyRecords\": [null, " + good + "]}", {10}},
        {"a record of another kind", "{\"MyRecords\": [" + good + ", 7, []]}", {10}},
        {"a text score",
         "{\"MyRecords\": [{\"Score\": \"5\", \"RecordTime\": \"2024-05-01T00:00:00Z\"}]}",
         {}},
        {"a score past 32 bits",
         "{\"MyRecords\": [" + good + ", {\"Score\": 2147483648, \"RecordTime\": \"2024-05-01T00:00:00Z\"}]}",
         {10}},
        {"a huge score",
         "{\"MyRecords\": [{\"Score\": 1e400, \"RecordTime\": \"2024-05-01T00:00:00Z\"}]}",
         {}},
        {"a fractional score",
         "{\"MyRecords\": [{\"Score\": 1.5, \"RecordTime\": \"2024-05-01T00:00:00Z\"}]}",
         {}},
        {"no time", "{\"MyRecords\": [{\"Score\": 3}, " + good + "]}", {10}},
        {"an unreadable time", "{\"MyRecords\": [{\"Score\": 3, \"RecordTime\": \"yesterday\"}]}", {}},
        {"a null time", "{\"MyRecords\": [{\"Score\": 3, \"RecordTime\": null}]}", {}},
        {"bytes that are no UTF-8", "{\"MyRecords\": [" + good + "], \"UserId\": \"\xff\xfe\"}", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Store.Values.DeleteAll();
        Store.TakeWrites();
        Log.Entries.clear();
        UserInfo user = Load(c.Text);
        EXPECT_EQ(Scores(user), c.Readable);
        // The key ends in the fixture clock's time, and the copy is the damaged text unchanged.
        EXPECT_EQ(Stored("UserInfo.damaged-20260102T030405"), c.Text);
        // The copy is the only write, so reading leaves the text under "UserInfo" as it was until
        // the next run is saved.
        EXPECT_EQ(Store.TakeWrites(), std::vector<std::string>{"UserInfo.damaged-20260102T030405"});
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_NE(Errors()[0].find("UserInfo.damaged-20260102T030405"), std::string::npos);

        // Read again, the same text is not set aside or reported twice; the next
        // run writes a whole text again.
        user.FromDisk();
        EXPECT_EQ(Errors().size(), 1u);
        // The new run joins the records that could be read and saves a sound text over the damaged
        // one. Loading that gives one record more than was readable, and no second error.
        user.AddPlayRecord(1, At(9));
        UserInfo again = Load(Stored("UserInfo"));
        EXPECT_EQ(again.MyRecords.size(), c.Readable.size() + 1);
        EXPECT_EQ(Errors().size(), 1u);
    }
}

// Random bytes and mutations of a good text never stop the start: each read
// ends with readable records, and whatever was not read whole is kept aside.
TEST_F(UserInfoTest, MutatedTextsAlwaysLoad) {
    UserInfo writer;
    // Five sound records with different days, hours and milliseconds; the checks below compare
    // with this number.
    for (int i = 1; i <= 5; ++i) writer.AddPlayRecord(i * 1000, At(i, i, i * 7));
    const std::string good = Stored("UserInfo");
    std::mt19937 random(12345);
    for (int round = 0; round < 2000; ++round) {
        std::string text = good;
        switch (round % 4) {
            case 0:
                text[random() % text.size()] = static_cast<char>(random());
                break;
            case 1:
                // Cuts the text to a random shorter length, which can also be zero.
                text.resize(random() % text.size());
                break;
            case 2:
                // Puts in one character that matters to JSON; the divisor 13 is the number of
                // characters in the literal.
                text.insert(random() % text.size(), 1, "[]{}\",:0-e9nt"[random() % 13]);
                break;
            default:
                // Drops the good text altogether for up to 63 random bytes.
                text.assign(random() % 64, '\0');
                for (char& c : text) c = static_cast<char>(random());
        }
        // Removes a copy set aside in an earlier round, which would otherwise make this round look
        // as if its text had been kept aside.
        Store.Values.DeleteAll();
        UserInfo user = Load(text);
        EXPECT_LE(user.MyRecords.size(), 5u);
        const bool keptAside = Store.Values.GetString("UserInfo.damaged-20260102T030405").has_value();
        // A text that was not set aside must have given all five records, so no loss goes
        // unnoticed. A changed digit may still load as a different score. The empty text is left
        // out, since it has no records to give and nothing to keep.
        if (!keptAside && !text.empty()) {
            EXPECT_EQ(user.MyRecords.size(), 5u) << text;
        }
    }
}

}  // namespace
}  // namespace Kiro::Testing
