/*
 * Makes up titles, sentences, names and chapter headings for the generated catalogue by picking
 * from fixed word lists. Text is composed in Uzbek Cyrillic and in Russian side by side, and one
 * of the two is then chosen for the requested script; Latin text has no phrase lists of its own
 * and is transliterated from the Uzbek Cyrillic. The random source belongs to the caller and moves
 * on with each pick, so the order of calls affects what comes out. The same transliteration also
 * feeds the ASCII slugs.
 */
#include "TextComposer.h"

#include <cctype>
#include <unordered_map>
#include <vector>

#include "Utf8.h"

namespace {

using Words = std::vector<std::string>;

// Uzbek phrases must be written in Cyrillic, since Latin output is derived from them letter by
// letter. They are not translations matched by position with the Russian list: each list is picked
// from on its own, so lengths and order may differ.
const Words kUzPhrases = {
    "Сирли боғ",      "Олтин куз",       "Сўнгги бекат",    "Қадимий қалъа",  "Ёшлик хотиралари",
    "Баҳорги ёмғир",  "Унутилган қўшиқ", "Мангу юлдуз",     "Кўҳна шаҳар",    "Ёруғ тонг",
    "Узоқ сафар",     "Сокин дарё",      "Шамолли кеча",    "Илк муҳаббат",   "Тунги поезд",
    "Мовий денгиз",   "Ширин орзу",      "Улуғ водий",      "Оқ кема",        "Кумуш қўнғироқ",
    "Йўқолган калит", "Яшил водий",      "Тоғдаги уй",      "Бобомнинг боғи", "Онамнинг дуоси",
    "Қалб кўзгуси",   "Сабр дарахти",    "Ҳаёт мактаби",    "Вақт ғилдираги", "Сўз қудрати",
    "Иймон нури",     "Одоб хазинаси",   "Ғалаба сари йўл", "Эски ҳовли",     "Ёз ёмғири"};

const Words kRuPhrases = {
    "Тихий сад",       "Золотая осень",  "Последняя станция", "Старая крепость",
    "Письма юности",   "Весенний дождь", "Забытая песня",     "Вечная звезда",
    "Древний город",   "Светлое утро",   "Долгая дорога",     "Спокойная река",
    "Ветреная ночь",   "Первая любовь",  "Ночной поезд",      "Синее море",
    "Сладкие сны",     "Великая долина", "Белый корабль",     "Серебряный колокольчик",
    "Потерянный ключ", "Зелёная долина", "Дом в горах",       "Сад моего деда",
    "Молитва матери",  "Зеркало души",   "Дерево терпения",   "Школа жизни",
    "Колесо времени",  "Сила слова",     "Путь к победе",     "Старый двор"};

// Completes the "X and Y" titles, so entries are lower-case single nouns. The eight here and the
// seven Russian ones are picked independently.
const Words kUzNouns = {"умид", "соғинч", "ватан", "шамол", "хотира", "дўстлик", "орзу", "тонг"};
const Words kRuNouns = {"надежда", "тоска", "родина", "ветер", "память", "дружба", "мечта"};

// Each entry is a whole sentence with its own full stop, because paragraph() adds nothing but a
// space between them.
const Words kUzSentences = {
    "Тонг отганда қишлоқ устида енгил туман сузиб юрарди.",
    "Бобом ҳар куни эрталаб боғдаги дарахтларни суғорарди.",
    "Китоб инсоннинг энг яқин дўсти, деб бежиз айтишмаган.",
    "У узоқ вақт дераза олдида ўтириб, кўчадаги одамларни кузатди.",
    "Ҳаёт йўли ҳамиша текис бўлавермайди, баъзан тоғу тошлардан ўтишга тўғри келади.",
    "Онаси унга сабр ва меҳнат ҳақида кўп гапириб берарди.",
    "Кечқурун бутун оила дастурхон атрофига йиғилди.",
    "Дарё бўйидаги толлар шамолда секин тебранарди.",
    "Болалигимдаги ўша ёз ҳеч қачон ёдимдан чиқмайди.",
    "Илм излаган одам ҳеч қачон адашмайди.",
    "Шаҳар кўчалари байрам олдидан чироқлар билан безатилган эди.",
    "Устоз шогирдига ҳар бир сўзнинг қадрини тушунтирди.",
    "Ёмғир тинди, осмонда камалак пайдо бўлди.",
    "Улар эрталабдан кечгача далада ишлашди.",
    "Яхши сўз кўнгилни очади, ёмон сўз эса оғритади.",
    "Қўшни қишлоқдан келган меҳмонлар узоқ суҳбатлашишди.",
    "Юлдузлар тўла осмонга қараб, у келажак ҳақида ўйлади.",
    "Ҳар бир кун янги имкониятлар олиб келади.",
    "Бу воқеа кўп йиллар аввал, кичик бир шаҳарчада юз берган эди.",
    "Дўстлик синовлари оғир, аммо унинг мевалари ширин."};

const Words kRuSentences = {
    "На рассвете над деревней плыл лёгкий туман.",
    "Каждое утро дед поливал деревья в саду.",
    "Не зря говорят, что книга — лучший друг человека.",
    "Он долго сидел у окна и смотрел на прохожих.",
    "Дорога жизни не всегда бывает ровной, иногда приходится идти через горы.",
    "Мать часто рассказывала ему о терпении и труде.",
    "Вечером вся семья собралась за столом.",
    "Ивы у реки тихо качались на ветру.",
    "То лето из детства я не забуду никогда.",
    "Тот, кто ищет знания, никогда не собьётся с пути.",
    "Перед праздником улицы города украсили огнями.",
    "Учитель объяснил ученику ценность каждого слова.",
    "Дождь прекратился, и в небе появилась радуга.",
    "С утра до вечера они работали в поле.",
    "Доброе слово открывает сердце, а злое ранит его.",
    "Гости из соседнего села долго беседовали с хозяином.",
    "Глядя на звёздное небо, он думал о будущем.",
    "Каждый новый день приносит новые возможности.",
    "Эта история случилась много лет назад в маленьком городке.",
    "Испытания дружбы тяжелы, но её плоды сладки."};

const Words kUzMaleFirst = {"Алишер", "Жасур",  "Ботир",  "Шерзод", "Улуғбек", "Отабек",
                            "Равшан", "Фаррух", "Санжар", "Азиз",   "Тоҳир",   "Ҳамид"};
const Words kUzFemaleFirst = {"Дилноза", "Мадина", "Нилуфар", "Гулнора", "Феруза",
                              "Зулфия",  "Малика", "Шаҳноза", "Ойгул",   "Сарвиноз"};
// Masculine forms ending in -ов or -ев. personName() makes the feminine by adding "а", so a
// surname that declines in another way would come out wrong; the Russian list follows the same
// rule.
const Words kUzSurnames = {"Каримов", "Раҳимов", "Тошпўлатов", "Юсупов",  "Назаров",
                           "Саидов",  "Эргашев", "Қодиров",    "Ғофуров", "Мирзаев"};
const Words kRuMaleFirst = {"Иван", "Сергей", "Андрей", "Дмитрий", "Алексей", "Михаил", "Павел"};
const Words kRuFemaleFirst = {"Анна", "Мария", "Елена", "Ольга", "Наталья", "Татьяна", "Ирина"};
const Words kRuSurnames = {"Смирнов", "Петров",  "Соколов", "Волков",
                           "Морозов", "Лебедев", "Козлов",  "Новиков"};

// Returned as it stands by arabicPassage(), without going through inScript().
const Words kArabic = {"بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ", "الْحَمْدُ لِلَّهِ رَبِّ الْعَالَمِينَ", "إِنَّ مَعَ الْعُسْرِ يُسْرًا",
                       "رَبِّ زِدْنِي عِلْمًا", "وَمَا تَوْفِيقِي إِلَّا بِاللَّهِ"};

// Already in their final spelling, some Latin and some Cyrillic; no script choice is applied to
// them.
const Words kAppTitles = {"Varaqon Audio",       "Мутолаа",   "Lugʻat",
                          "Bolalar kutubxonasi", "Ҳикматлар", "Tez oʻqish"};

// Lists both cases, so callers can pass a character without lowering it first.
bool isCyrillicVowel(char32_t c) {
    static const std::u32string vowels = U"аеёиоуўэюяАЕЁИОУЎЭЮЯ";
    return vowels.find(c) != std::u32string::npos;
}

// ASCII letters and the Cyrillic block U+0400 to U+04FF, which also holds the Uzbek letters ў, қ,
// ғ and ҳ. toLatin() uses it to recognise the start of a word.
bool isLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0x400 && c <= 0x4FF);
}

// Keyed by lower-case letters only; toLatin() lowers a character before looking it up and restores
// the capital afterwards. The letter е is missing on purpose, because its spelling depends on its
// neighbour. The soft sign maps to an empty string and so disappears.
const std::unordered_map<char32_t, const char*>& latinLetters() {
    static const std::unordered_map<char32_t, const char*> map = {
        {U'а', "a"},  {U'б', "b"},  {U'в', "v"},  {U'г', "g"}, {U'д', "d"},  {U'ё', "yo"},
        {U'ж', "j"},  {U'з', "z"},  {U'и', "i"},  {U'й', "y"}, {U'к', "k"},  {U'л', "l"},
        {U'м', "m"},  {U'н', "n"},  {U'о', "o"},  {U'п', "p"}, {U'р', "r"},  {U'с', "s"},
        {U'т', "t"},  {U'у', "u"},  {U'ф', "f"},  {U'х', "x"}, {U'ц', "ts"}, {U'ч', "ch"},
        {U'ш', "sh"}, {U'щ', "sh"}, {U'ъ', "ʼ"},  {U'ь', ""},  {U'ы', "i"},  {U'э', "e"},
        {U'ю', "yu"}, {U'я', "ya"}, {U'ў', "oʻ"}, {U'қ', "q"}, {U'ғ', "gʻ"}, {U'ҳ', "h"}};
    return map;
}

// From А to Я the lower-case letter lies 0x20 higher. The letters handled one by one lie outside
// that run at other distances: 0x50 for Ё and Ў, 1 for Қ, Ғ and Ҳ. Any other character comes back
// unchanged, which toLatin() takes to mean "not a capital".
char32_t toLowerCyrillic(char32_t c) {
    if (c >= U'А' && c <= U'Я')
        return c + 0x20;
    if (c == U'Ё')
        return U'ё';
    if (c == U'Ў')
        return U'ў';
    if (c == U'Қ')
        return U'қ';
    if (c == U'Ғ')
        return U'ғ';
    if (c == U'Ҳ')
        return U'ҳ';
    return c;
}

}  // namespace

// Both texts are composed by the caller before this choice is made, so their random picks happen
// whichever script is wanted.
std::string TextComposer::inScript(const std::string& uzbekCyrillic, const std::string& russian,
                                   TextScript script) {
    switch (script) {
        case TextScript::uzbekCyrillic:
            return uzbekCyrillic;
        case TextScript::russian:
            return russian;
        // Any remaining script value gets Latin letters, made from the Uzbek text; the Russian
        // text plays no part.
        default:
            return toLatin(uzbekCyrillic);
    }
}

std::string TextComposer::title(TextScript script, Random& random) {
    const std::string uz = random.pick(kUzPhrases);
    const std::string ru = random.pick(kRuPhrases);
    // Drawn even when the chosen pattern has no volume number, so this draw does not depend on the
    // pattern.
    const int number = random.between(1, 4);
    // Results 0 to 3 each decorate the phrase in their own way; the others leave it bare, which
    // makes a plain title the most likely. With number 2, case 1 turns "Олтин куз" into "Олтин
    // куз. 2-китоб", or "Oltin kuz. 2-kitob" in Latin.
    switch (random.between(0, 6)) {
        case 0:
            return inScript(uz + ": қисса", ru + ". Повесть", script);
        case 1:
            return inScript(uz + ". " + std::to_string(number) + "-китоб",
                            ru + ". Книга " + std::to_string(number), script);
        case 2:
            return inScript(uz + " ва " + random.pick(kUzNouns), ru + " и " + random.pick(kRuNouns),
                            script);
        case 3:
            return inScript(uz + " (ҳикоялар)", ru + " и другие рассказы", script);
        default:
            return inScript(uz, ru, script);
    }
}

std::string TextComposer::sentence(TextScript script, Random& random) {
    return inScript(random.pick(kUzSentences), random.pick(kRuSentences), script);
}

// Sentences are picked independently, so one may repeat within a paragraph. A count of zero or
// less gives an empty string.
std::string TextComposer::paragraph(TextScript script, Random& random, int sentences) {
    std::string text;
    for (int i = 0; i < sentences; ++i) {
        if (i > 0)
            text += ' ';
        text += sentence(script, random);
    }
    return text;
}

// The number is printed as given: 3 starts the name with "3-боб. ", "3-bob. " or "Глава 3. ",
// depending on the script.
std::string TextComposer::chapterName(TextScript script, int number, Random& random) {
    const std::string n = std::to_string(number);
    return inScript(n + "-боб. " + random.pick(kUzPhrases),
                    "Глава " + n + ". " + random.pick(kRuPhrases), script);
}

std::string TextComposer::trackTitle(TextScript script, int number, Random& random) {
    const std::string n = std::to_string(number);
    return inScript(n + "-қисм. " + random.pick(kUzPhrases),
                    "Часть " + n + ". " + random.pick(kRuPhrases), script);
}

// Decides the sex first, because both the surname ending and the first-name list depend on it.
std::string TextComposer::personName(TextScript script, Random& random) {
    const bool female = random.chance(45);
    if (script == TextScript::russian) {
        const std::string surname = random.pick(kRuSurnames) + (female ? "а" : "");
        return random.pick(female ? kRuFemaleFirst : kRuMaleFirst) + " " + surname;
    }
    const std::string surname = random.pick(kUzSurnames) + (female ? "а" : "");
    // The Russian argument can be empty, since that script has already returned above.
    return inScript(random.pick(female ? kUzFemaleFirst : kUzMaleFirst) + " " + surname, "",
                    script);
}

std::string TextComposer::appTitle(int index) {
    // Wraps round: with six titles, index 6 gives the first one again.
    return kAppTitles[index % kAppTitles.size()];
}

std::string TextComposer::arabicPassage(Random& random) {
    return random.pick(kArabic);
}

// Works on code points, since a Cyrillic letter takes two bytes in UTF-8. Characters without a
// Latin spelling here, such as digits, punctuation and letters that are already Latin, are copied
// through, so mixed text is accepted.
std::string TextComposer::toLatin(const std::string& cyrillic) {
    const std::u32string text = utf8::decode(cyrillic);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        const char32_t lower = toLowerCyrillic(c);
        const bool upper = lower != c;
        std::string latin;
        if (lower == U'е') {
            // Taken from the source text, not from the output, so the test sees the Cyrillic
            // neighbour. The space used at position 0 makes the start of the text count as the
            // start of a word.
            const char32_t before = i == 0 ? U' ' : text[i - 1];
            const bool afterVowel = isCyrillicVowel(before) || toLowerCyrillic(before) == U'ъ' ||
                                    toLowerCyrillic(before) == U'ь';
            // "ye" at the start of a word and after a vowel, ъ or ь; "e" after other letters. So
            // "поезд" becomes "poyezd", while "денгиз" becomes "dengiz".
            latin = !isLetter(before) || afterVowel ? "ye" : "e";
        } else if (auto found = latinLetters().find(lower); found != latinLetters().end()) {
            latin = found->second;
        } else {
            utf8::append(out, c);
            continue;
        }
        // Only the first letter is raised, so Ш gives "Sh" and Ў gives "Oʻ". The emptiness test
        // covers the capital soft sign, which has no spelling to raise.
        if (upper && !latin.empty())
            latin[0] = static_cast<char>(latin[0] - 'a' + 'A');
        out += latin;
    }
    return out;
}

// Transliterates first, so Cyrillic titles give readable slugs: "Сирли боғ" becomes "Sirli bogʻ"
// and then "sirli-bog". Text without any ASCII letter or digit after that step, such as an Arabic
// passage, gives an empty slug.
std::string TextComposer::slug(const std::string& text) {
    std::string slug;
    for (char c : toLatin(text)) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are dropped without leaving a dash, so the mark in "oʻqish" does not
        // split the word and the slug is "oqish".
        if (std::isalnum(byte) && byte < 0x80) {
            slug.push_back(static_cast<char>(std::tolower(byte)));
        } else if (byte < 0x80 && !slug.empty() && slug.back() != '-') {
            // Reached only when something precedes it and the last character is not a dash, so ":
            // " leaves one dash and a slug never begins with one.
            slug.push_back('-');
        }
    }
    // Closing punctuation leaves a dash behind, as in "(ҳикоялар)"; it is trimmed here.
    while (!slug.empty() && slug.back() == '-')
        slug.pop_back();
    return slug;
}
