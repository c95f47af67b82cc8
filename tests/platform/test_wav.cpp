// The WAV reader: accepts the PCM files the game ships and refuses every damaged header before
// anything is played.
#include <QtTest>
#include <cstring>
#include <functional>

#include "platform/wav_file.h"

using namespace gusherton;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Fills every sample byte with 0x40, sized frames × channels × bits / 8; for example, 1103 frames
// of mono 8-bit give 1103 bytes, an odd data size.
WavSound Tone(int channels, int rate, int bits, int frames) {
    WavSound s;
    s.Channels = channels;
    s.SampleRate = rate;
    s.BitsPerSample = bits;
    s.Samples.assign(static_cast<std::size_t>(frames * channels * bits / 8), 0x40);
    return s;
}

// Writes v little-endian, low byte first, so header fields can be patched in place; at must leave
// four bytes inside b.
void PutU32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}
void PutU16(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// Passes the vector as a span to ParseWav; when error is given, a refusal must leave a message in
// it, as RefusesDamagedFiles checks.
std::optional<WavSound> Parse(const Bytes& b, std::string* error = nullptr) {
    return ParseWav(std::span<const std::uint8_t>(b.data(), b.size()), error);
}

// The canonical file: fmt at 12, its fields at 20.., data header at 36, samples at 44.
Bytes Canonical() { return EncodeWav(Tone(1, 22050, 16, 100)); }

}  // namespace

// Lets a QTest data column hold the damage functions used by RefusesDamagedFiles.
Q_DECLARE_METATYPE(std::function<void(Bytes&)>)

class TestWav : public QObject {
    Q_OBJECT

private slots:
    // The expected durations imply DurationMs rounds a partial millisecond up: 1103 frames at
    // 11025 Hz are about 100.04 ms, expected 101, while 4410 frames at 44100 Hz are exactly 100.
    void AcceptsPcmFiles_data() {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("frames");
        QTest::addColumn<qint64>("durationMs");
        QTest::newRow("mono 16-bit") << 1 << 22050 << 16 << 22050 << qint64(1000);
        QTest::newRow("stereo 16-bit") << 2 << 44100 << 16 << 4410 << qint64(100);
        QTest::newRow("mono 8-bit odd size") << 1 << 11025 << 8 << 1103 << qint64(101);
        QTest::newRow("empty data") << 1 << 8000 << 16 << 0 << qint64(0);
    }

    // Encodes a tone and parses it back, so the header fields, the frame count and the sample
    // bytes must all survive the round trip.
    void AcceptsPcmFiles() {
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(int, bits);
        QFETCH(int, frames);
        QFETCH(qint64, durationMs);
        const WavSound in = Tone(channels, rate, bits, frames);
        const auto out = Parse(EncodeWav(in));
        QVERIFY(out);
        QCOMPARE(out->Channels, channels);
        QCOMPARE(out->SampleRate, rate);
        QCOMPARE(out->BitsPerSample, bits);
        QCOMPARE(out->FrameCount(), qint64(frames));
        QVERIFY(out->Samples == in.Samples);
        QCOMPARE(out->DurationMs(), durationMs);
    }

    void SkipsOtherChunksAndTheirPadding() {
        // fmt, then an odd-sized LIST chunk with its padding byte, then data.
        const WavSound in = Tone(1, 22050, 16, 10);
        Bytes plain = EncodeWav(in);
        // The first 36 bytes are the RIFF header and the fmt chunk, so the LIST chunk goes between
        // fmt and the data header.
        Bytes b(plain.begin(), plain.begin() + 36);
        // Its size field says 3, but a fourth zero byte pads it to an even length, which the
        // parser must skip as well.
        const Bytes list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
        b.insert(b.end(), list.begin(), list.end());
        b.insert(b.end(), plain.begin() + 36, plain.end());
        // The RIFF size counts everything after its own 8-byte tag and size, so it is recomputed
        // after the insertion, or the size check would refuse the file.
        PutU32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
        const auto out = Parse(b);
        QVERIFY(out);
        QVERIFY(out->Samples == in.Samples);
    }

    // Builds a 40-byte fmt body with the extensible format tag 0xFFFE: 2 channels, 22050 Hz, byte
    // rate 22050 × 4 and block align 4 for 16-bit stereo, then an extension of 22 bytes, 16 valid
    // bits and channel mask 3.
    void AcceptsAnExtensiblePcmHeader() {
        const WavSound in = Tone(2, 22050, 16, 20);
        Bytes plain = EncodeWav(in);
        Bytes b(plain.begin(), plain.begin() + 12);
        Bytes fmt = {'f', 'm', 't', ' ', 40, 0, 0, 0};
        fmt.resize(8 + 40, 0);
        PutU16(fmt, 8, 0xFFFE);
        PutU16(fmt, 10, 2);
        PutU32(fmt, 12, 22050);
        PutU32(fmt, 16, 22050 * 4);
        PutU16(fmt, 20, 4);
        PutU16(fmt, 22, 16);
        PutU16(fmt, 24, 22);
        PutU16(fmt, 26, 16);
        PutU32(fmt, 28, 3);
        const std::uint8_t guid[16] = {1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
        std::memcpy(fmt.data() + 32, guid, 16);
        b.insert(b.end(), fmt.begin(), fmt.end());
        // The data chunk from the plain file follows the longer fmt chunk unchanged.
        b.insert(b.end(), plain.begin() + 36, plain.end());
        PutU32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
        const auto out = Parse(b);
        QVERIFY(out);
        QCOMPARE(out->Channels, 2);
        QVERIFY(out->Samples == in.Samples);
        // The same header with a non-PCM sub-format is refused.
        b[12 + 8 + 24] = 3;
        QVERIFY(!Parse(b));
    }

    void DropsAPartialLastFrame() {
        Bytes b = EncodeWav(Tone(2, 22050, 16, 10));  // 40 bytes of data
        // Offset 40 is the data size. 39 bytes with a block align of 4 hold 9 whole frames; the 3
        // bytes left over are dropped.
        PutU32(b, 40, 39);
        const auto out = Parse(b);
        QVERIFY(out);
        QCOMPARE(out->FrameCount(), qint64(9));
    }

    // Offsets in the canonical file: 4 RIFF size, 8 WAVE tag, 16 fmt size, 20 format tag, 22
    // channels, 24 rate, 28 byte rate, 32 block align, 34 bits, 36 data tag, 40 data size.
    void RefusesDamagedFiles_data() {
        QTest::addColumn<std::function<void(Bytes&)>>("damage");
        using F = std::function<void(Bytes&)>;
        QTest::newRow("empty file") << F([](Bytes& b) { b.clear(); });
        QTest::newRow("cut inside the RIFF header") << F([](Bytes& b) { b.resize(10); });
        QTest::newRow("not RIFF") << F([](Bytes& b) { b[0] = 'X'; });
        QTest::newRow("not WAVE") << F([](Bytes& b) { b[8] = 'A'; });
        // The size field counts from byte 8, so a value equal to the file's length claims 8 bytes
        // that are not there.
        QTest::newRow("RIFF size beyond the file")
            << F([](Bytes& b) { PutU32(b, 4, static_cast<std::uint32_t>(b.size())); });
        QTest::newRow("RIFF size huge") << F([](Bytes& b) { PutU32(b, 4, 0xFFFFFFFFu); });
        QTest::newRow("RIFF size too small") << F([](Bytes& b) { PutU32(b, 4, 2); });
        QTest::newRow("file cut in the samples") << F([](Bytes& b) { b.resize(b.size() - 10); });
        QTest::newRow("file cut after fmt") << F([](Bytes& b) {
            // Keeps the header and fmt chunk and sets the RIFF size to 36 − 8, so only the missing
            // data chunk is wrong.
            b.resize(36);
            PutU32(b, 4, 28);
        });
        QTest::newRow("data size beyond the file") << F([](Bytes& b) { PutU32(b, 40, 1000000); });
        QTest::newRow("data size huge") << F([](Bytes& b) { PutU32(b, 40, 0xFFFFFFF0u); });
        QTest::newRow("fmt size huge") << F([](Bytes& b) { PutU32(b, 16, 0xFFFFFFF0u); });
        QTest::newRow("fmt too short") << F([](Bytes& b) { PutU32(b, 16, 14); });
        QTest::newRow("no fmt before data") << F([](Bytes& b) { std::memcpy(b.data() + 12, "junk", 4); });
        QTest::newRow("compressed format") << F([](Bytes& b) { PutU16(b, 20, 2); });
        QTest::newRow("float format") << F([](Bytes& b) { PutU16(b, 20, 3); });
        QTest::newRow("no channels") << F([](Bytes& b) { PutU16(b, 22, 0); });
        QTest::newRow("six channels") << F([](Bytes& b) { PutU16(b, 22, 6); });
        QTest::newRow("rate zero") << F([](Bytes& b) { PutU32(b, 24, 0); });
        QTest::newRow("rate absurd") << F([](Bytes& b) { PutU32(b, 24, 10000000); });
        QTest::newRow("byte rate wrong") << F([](Bytes& b) { PutU32(b, 28, 1234); });
        QTest::newRow("block align wrong") << F([](Bytes& b) { PutU16(b, 32, 3); });
        QTest::newRow("24-bit samples") << F([](Bytes& b) { PutU16(b, 34, 24); });
        QTest::newRow("zero-bit samples") << F([](Bytes& b) { PutU16(b, 34, 0); });
        QTest::newRow("data tag damaged") << F([](Bytes& b) { b[36] = 'X'; });
    }

    // The undamaged file must parse first, so each refusal comes from the damage alone.
    void RefusesDamagedFiles() {
        QFETCH(std::function<void(Bytes&)>, damage);
        Bytes b = Canonical();
        QVERIFY(Parse(b));
        damage(b);
        std::string error;
        QVERIFY(!Parse(b, &error));
        QVERIFY(!error.empty());
    }

    // The canonical file is 44 header bytes plus 200 sample bytes; each of its 244 shorter
    // prefixes, from empty upward, must be refused.
    void RefusesEveryCutOfAValidFile() {
        const Bytes whole = Canonical();
        for (std::size_t n = 0; n < whole.size(); ++n) {
            const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
            QVERIFY2(!Parse(cut), qPrintable(QString::number(n)));
        }
    }
};

// Generates main, which runs every private slot, each _data slot feeding the test of the same
// name.
QTEST_MAIN(TestWav)
#include "test_wav.moc"
