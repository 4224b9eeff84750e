// Streams: errors, memory growth, files, copying and little-endian values.
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/exceptions.h"
#include "core/streams.h"
#include "support/tempdir.h"

using namespace tv;

namespace {

// From position 1 of "abc" only 2 bytes remain, so ReadBuffer(3) raises. Read instead returns the
// count it got, e.g. 3 when reading from 0 into an 8-byte buffer.
TEST(Streams, ShortReadsAndWritesRaise) {
    TMemoryStream m;
    m.WriteString("abc");
    m.SetPosition(1);
    char buf[8];
    try {
        m.ReadBuffer(buf, 3);
        FAIL() << "no exception";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "Stream read error");
    }
    m.SetPosition(0);
    EXPECT_EQ(m.Read(buf, 8), 3);
    // After that Read the position is at the end, so the 4 bytes ReadU32LE needs are not there.
    EXPECT_THROW(ReadU32LE(m), EReadError);

    tvtest::TempDir dir;
    {
        TFileStream f(dir.file("r.bin"), fmCreate);
        f.WriteString("data");
    }
    TFileStream readOnly(dir.file("r.bin"), fmOpenRead);
    try {
        // A stream opened with fmOpenRead refuses writes, and the stream can still be read from
        // the start afterwards.
        readOnly.WriteBuffer("x", 1);
        FAIL() << "no exception";
    } catch (const EWriteError& e) {
        EXPECT_EQ(e.Message(), "Stream write error");
    }
    EXPECT_EQ(readOnly.ReadString(4), "data");
}

// The message ends with the system's text for the missing directory "no". That is why fmCreate
// fails as well as fmOpenRead.
TEST(FileStream, FailuresNameTheFileAndTheSystemsReason) {
    tvtest::TempDir dir;
    std::string missing = dir.file("no/such.txt");
    try {
        TFileStream f(missing, fmOpenRead);
        FAIL() << "no exception";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Message(), "Cannot open file \"" + missing + "\". No such file or directory");
    }
    try {
        TFileStream f(missing, fmCreate);
        FAIL() << "no exception";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), "Cannot create file \"" + missing + "\". No such file or directory");
    }
    // Opening a directory as a file raises EFOpenError.
    EXPECT_THROW(TFileStream(dir.path().string(), fmOpenRead), EFOpenError);
}

TEST(FileStream, ExclusiveOpeningKeepsOtherOpenersOut) {
    tvtest::TempDir dir;
    { TFileStream f(dir.file("lock.bin"), fmCreate); }
    TFileStream first(dir.file("lock.bin"), fmOpenReadWrite | fmShareExclusive);
    // While first holds the file with fmShareExclusive, even a read-only open is refused.
    EXPECT_THROW(TFileStream(dir.file("lock.bin"), fmOpenRead | fmShareDenyWrite), EFOpenError);
}

TEST(FileStream, CreateEmptiesAndSizeFollowsWrites) {
    tvtest::TempDir dir;
    { std::ofstream(dir.file("f.bin")) << "old contents"; }
    // fmCreate empties an existing file, dropping its old contents.
    TFileStream f(dir.file("f.bin"), fmCreate);
    EXPECT_EQ(f.Size(), 0);
    WriteU32LE(f, 0xA1B2C3D4);
    WriteI16LE(f, -2);
    WriteDoubleLE(f, 2.5);
    // 4 + 2 + 8 bytes give a size of 14.
    EXPECT_EQ(f.Size(), 14);
    f.SetPosition(0);
    // The low byte 0xD4 of 0xA1B2C3D4 is written first.
    EXPECT_EQ(ReadU8(f), 0xD4); // little-endian: low byte first
    f.SetPosition(0);
    EXPECT_EQ(ReadU32LE(f), 0xA1B2C3D4u);
    EXPECT_EQ(ReadI16LE(f), -2);
    EXPECT_EQ(ReadDoubleLE(f), 2.5);
    // Shrinking to 4 moves the position from 14 back to the new end.
    f.SetSize(4);
    EXPECT_EQ(f.Size(), 4);
    EXPECT_EQ(f.Position(), 4);
}

class TStepStream : public TMemoryStream {
protected:
    // A growth step of its own, as a caller may need.
    std::int64_t Realloc(std::int64_t newCapacity) override {
        // Rounds up to a multiple of 65536: 1 gives 65536, 65537 gives 131072, and 0 stays 0.
        return newCapacity > 0 ? (newCapacity + 65535) / 65536 * 65536 : 0;
    }
};

TEST(MemoryStream, GrowsInStepsAndCanBeGivenItsOwn) {
    TMemoryStream m;
    WriteU8(m, 1);
    // With the default growth one byte gives a capacity of 8192, and 8193 bytes give 16384.
    EXPECT_EQ(m.Capacity(), 8192);
    std::string block(8192, 'x');
    m.WriteString(block);
    EXPECT_EQ(m.Size(), 8193);
    EXPECT_EQ(m.Capacity(), 16384);
    // Clear releases the storage as well as the data.
    m.Clear();
    EXPECT_EQ(m.Capacity(), 0);
    EXPECT_EQ(m.Size(), 0);

    TStepStream s;
    WriteU8(s, 1);
    EXPECT_EQ(s.Capacity(), 65536);
}

TEST(MemoryStream, SeekingPastTheEndThenWritingFillsWithZeros) {
    TMemoryStream m;
    // Seeking past the end does not change the size. The write at offset 4 then fills bytes 0 to 3
    // with zeros.
    m.Seek(4, soBeginning);
    m.WriteString("z");
    EXPECT_EQ(m.Size(), 5);
    EXPECT_EQ(m.DataString(), std::string("\0\0\0\0z", 5));
    // Seeking -1 from the end lands on the last byte.
    m.Seek(-1, soEnd);
    EXPECT_EQ(m.ReadString(1), "z");
}

TEST(Streams, CopyFromAndSaveLoad) {
    tvtest::TempDir dir;
    TStringStream source(std::string(100000, 'a') + "fin");
    TMemoryStream m;
    EXPECT_EQ(m.CopyFrom(source, 0), 100003); // 0: the whole source from its start
    EXPECT_EQ(m.Size(), 100003);
    // The 100003 bytes survive a round trip through a file unchanged.
    m.SaveToFile(dir.file("copy.bin"));
    TMemoryStream back;
    back.LoadFromFile(dir.file("copy.bin"));
    EXPECT_EQ(back.DataString(), source.DataString());

    source.SetPosition(0);
    TStringStream part;
    // A nonzero count copies from the source's current position, here the first 10 'a's.
    part.CopyFrom(source, 10);
    EXPECT_EQ(part.DataString(), std::string(10, 'a'));
    source.Seek(-2, soEnd);
    // Only 2 bytes remain after the position, so asking for 5 raises.
    EXPECT_THROW(part.CopyFrom(source, 5), EReadError);
}

TEST(StringStream, ReadsAndOverwritesInPlace) {
    TStringStream s("hola mundo");
    // ReadStr leaves the position at 4, and WriteStr overwrites the blank there instead of
    // inserting.
    EXPECT_EQ(s.ReadStr(4), "hola");
    s.WriteStr("_");
    EXPECT_EQ(s.DataString(), "hola_mundo");
    s.Seek(0, soEnd);
    s.WriteStr("!");
    EXPECT_EQ(s.DataString(), "hola_mundo!");
    // Reading at the end returns an empty string instead of raising.
    EXPECT_EQ(s.ReadStr(5), "");
}

} // namespace
