// Throughput of the script converters on about 1 MB of book text (bytes counted as UTF-8),
// beside ICU's own Uzbek Cyrillic-to-Latin transform on the same text.
#include <benchmark/benchmark.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <QString>
#include <QStringList>
#include <memory>
#include <random>
#include <vector>

#include "utils/Translate.h"
#include "utils/Transliterator.h"

namespace {

// This is a lower bound, not an exact size: the text ends with the paragraph that reaches or
// crosses 1,048,576 bytes.
constexpr qsizetype kTextBytes = 1 << 20;

// A book page as the shop stores it: paragraphs of Uzbek Cyrillic with inline markup.
QString cyrillicBookText() {
    static const QString words[] = {
        QStringLiteral(u"Ташкент"),  QStringLiteral(u"шаҳар"),    QStringLiteral(u"келди"),
        QStringLiteral(u"ўзбек"),    QStringLiteral(u"тили"),     QStringLiteral(u"маъно"),
        QStringLiteral(u"мўъжиза"),  QStringLiteral(u"Ер"),       QStringLiteral(u"юлдуз"),
        QStringLiteral(u"ёшлик"),    QStringLiteral(u"концерт"),  QStringLiteral(u"пицца"),
        QStringLiteral(u"Алексеев"), QStringLiteral(u"қишлоқ"),   QStringLiteral(u"ғалаба"),
        QStringLiteral(u"Асҳоб"),    QStringLiteral(u"сентябрь"), QStringLiteral(u"китоб"),
        QStringLiteral(u"ўқувчи"),   QStringLiteral(u"еди"),      QStringLiteral(u"ЦЕНТР"),
        QStringLiteral(u"ШАҲАР"),    QStringLiteral(u"ва"),       QStringLiteral(u"билан"),
        QStringLiteral(u"Цирк"),     QStringLiteral(u"ҳикоя"),    QStringLiteral(u"муаллиф"),
        QStringLiteral(u"1998"),     QStringLiteral(u"не-не"),    QStringLiteral(u"Юсуф"),
    };
    // The fixed seed and the plain modulo draws below give the same text on every run, so results
    // can be compared. The standard fixes the output of mt19937 but not that of its distribution
    // classes.
    std::mt19937 random(2024);
    QString text;
    qsizetype bytes = 0;
    while (bytes < kTextBytes) {
        QString paragraph = QStringLiteral("<p dir=\"ltr\" lang=\"uz\">");
        // The remainder is 0 to 39, so a paragraph has 20 to 59 words.
        const int count = 20 + static_cast<int>(random() % 40);
        for (int i = 0; i < count; ++i) {
            const QString& word = words[random() % std::size(words)];
            if (random() % 15 == 0) {
                paragraph += QStringLiteral("<span style=\"color:#00A652\">") + word +
                             QStringLiteral("</span>");
            } else {
                paragraph += word;
            }
            // The last word gets a separator too, so a paragraph ends in " .</p>" or ", .</p>".
            paragraph += random() % 9 == 0 ? QStringLiteral(", ") : QStringLiteral(" ");
        }
        // This newline is the only one in a paragraph, which lets the by-paragraph benchmark split
        // the text on it.
        paragraph += QStringLiteral(".</p>\n");
        // Size is counted in UTF-8, where a Cyrillic letter takes two bytes, while QString holds
        // it as one UTF-16 unit.
        bytes += paragraph.toUtf8().size();
        text += paragraph;
    }
    return text;
}

const QString& cyrillicText() {
    // Built on the first call and then shared by the benchmarks, which call this before their
    // timed loops so that generation is not measured.
    static const QString text = cyrillicBookText();
    return text;
}

const QString& latinText() {
    static const QString text = Translate::toLatin(cyrillicText());
    return text;
}

void BM_ConvertCyrlToLatin(benchmark::State& state) {
    const QString& text = cyrillicText();
    const Transliterator& transliterator = Transliterator::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(transliterator.convertCyrlToLatin(text));
    // The rate is based on input bytes: 10 iterations over a 1,048,600-byte text count as
    // 10,486,000.
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
}
BENCHMARK(BM_ConvertCyrlToLatin)->Unit(benchmark::kMillisecond);

icu::UnicodeString toIcu(const QString& text) {
    // Both libraries store UTF-16, so the units are copied as they are, without decoding.
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.constData()),
                              static_cast<int32_t>(text.size()));
}

// ICU's own Uzbek Cyrillic-to-Latin transform; null (and the benchmark skipped) when this ICU
// does not have it.
std::unique_ptr<icu::Transliterator> icuUzbekCyrlToLatin(benchmark::State& state) {
    // ICU functions do nothing when handed a failing status, so it must start as success.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> icu(
        icu::Transliterator::createInstance("uz_Cyrl-uz_Latn", UTRANS_FORWARD, status));
    if (U_FAILURE(status) || !icu) {
        state.SkipWithError("ICU transform uz_Cyrl-uz_Latn is not available");
        return nullptr;
    }
    return icu;
}

void BM_IcuUzbekCyrlToLatin(benchmark::State& state) {
    const QString& text = cyrillicText();
    const std::unique_ptr<icu::Transliterator> icu = icuUzbekCyrlToLatin(state);
    if (!icu)
        return;
    const icu::UnicodeString source = toIcu(text);
    for (auto _ : state) {
        // The transform overwrites its argument, so each iteration needs a fresh copy; otherwise
        // the second would be given text that is already Latin. The copy is part of the measured
        // time.
        icu::UnicodeString converted(source);
        icu->transliterate(converted);
        benchmark::DoNotOptimize(converted);
    }
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
}
BENCHMARK(BM_IcuUzbekCyrlToLatin)->Unit(benchmark::kMillisecond);

// ICU edits its string in place, so on one long text every change of length moves the rest of
// it; paragraph by paragraph (as pages are shown) shows its own speed without that cost.
void BM_IcuUzbekCyrlToLatinByParagraph(benchmark::State& state) {
    const QString& text = cyrillicText();
    const std::unique_ptr<icu::Transliterator> icu = icuUzbekCyrlToLatin(state);
    if (!icu)
        return;
    std::vector<icu::UnicodeString> paragraphs;
    // Splitting and conversion stay outside the timed loop. The text ends in a newline, so the
    // last piece is empty.
    for (const QString& paragraph : text.split(QLatin1Char('\n')))
        paragraphs.push_back(toIcu(paragraph));
    for (auto _ : state) {
        for (const icu::UnicodeString& paragraph : paragraphs) {
            icu::UnicodeString converted(paragraph);
            icu->transliterate(converted);
            benchmark::DoNotOptimize(converted);
        }
    }
    // The size of the whole text is used, as in the benchmark above, so the two rates compare
    // directly.
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
}
BENCHMARK(BM_IcuUzbekCyrlToLatinByParagraph)->Unit(benchmark::kMillisecond);

void BM_ToCyrillic(benchmark::State& state) {
    // The input is the Latin form of the same text, and its own UTF-8 size sets the rate.
    const QString& text = latinText();
    for (auto _ : state)
        benchmark::DoNotOptimize(Translate::toCyrillic(text));
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
}
BENCHMARK(BM_ToCyrillic)->Unit(benchmark::kMillisecond);

}  // namespace

// This defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
