// Invented place names: a word built letter by letter from weighted pools that keep it
// pronounceable, then an ending, the case step and sometimes a leading word. Seeded maps are
// compared byte for byte, so every draw happens exactly where and when the rules put it.
#include "map/names.h"

#include <cstddef>

#include "base/random.h"

namespace tumbra {

namespace {

constexpr int kFirstLeadingWord = 1;
constexpr int kLeadingWords = 10;
constexpr int kFirstVowelEnding = 11;  // after a vowel or "Y"
constexpr int kFirstConsonantEnding = 17;
constexpr int kEndings = 6;

// The empty letter (0) is no consonant, and "Y" is one.
bool IsConsonant(char letter) {
  switch (letter) {
    case 0:
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
      return false;
    default:
      return true;
  }
}

int WeightOf(const NameTables& tables, char letter) {
  if (letter < 'A' || letter > 'Z') return 0;
  return tables.LetterWeights[static_cast<std::size_t>(letter - 'A' + 1)];
}

// PickLetter without building a string per letter; 0 stands for the empty text.
char PickChar(const NameTables& tables, Random& rng, std::string_view pool) {
  int sum = 0;
  for (char letter : pool) sum += WeightOf(tables, letter);
  const float r = static_cast<float>(rng.Draw());
  if (sum == 0) return 0;
  int cumulative = 0;
  for (char letter : pool) {
    cumulative += WeightOf(tables, letter);
    const float fraction = static_cast<float>(cumulative) / static_cast<float>(sum);
    if (r <= fraction) return letter;
  }
  return 0;
}

// Draws a uniform number and tests it below p the way the rules compare: in 32-bit floats.
bool DrawBelow(Random& rng, float p) { return static_cast<float>(rng.Draw()) < p; }

// What may follow a vowel when the letter before it was a consonant and no consonant comes.
std::string_view VowelFollowers(char last) {
  switch (last) {
    case 'A':
      return "IU";
    case 'E':
    case 'O':
      return "AEIOU";
    case 'I':
      return "AEO";
    default:  // 'U'
      return "AEI";
  }
}

// What may follow a lone consonant.
std::string_view ConsonantFollowers(char last) {
  switch (last) {
    case 'B': return "BLRSY";
    case 'C': return "CHKLRSTY";
    case 'D': return "DRSWY";
    case 'F': return "FLRSTY";
    case 'G': return "GHLRS";
    case 'H': return "AEIOUY";
    case 'J': return "AEIOU";
    case 'K': return "HKLNRSTW";
    case 'L': return "CDKLMNPSTY";
    case 'M': return "MPSY";
    case 'N': return "CDKNSTY";
    case 'P': return "HLPRSTY";
    case 'Q': return "U";
    case 'R': return "CDKMNPRSTY";
    case 'S': return "CHKLMNPSTWY";
    case 'T': return "HRSTWY";
    case 'V': return "LRS";
    case 'W': return "HKST";
    case 'X': return "CSYAEIOU";
    case 'Y': return "LSTKMNPC";
    default:  // 'Z'
      return "HZZZ";
  }
}

// Openings and clusters that read badly; such words are built again from scratch.
bool Rejected(const std::string& word) {
  const char first = word[0];
  const char second = word.size() > 1 ? word[1] : 0;
  if (first == second) return true;
  if ((second == 'S' || second == 'D') && IsConsonant(first)) return true;
  if (second != 0 && std::string_view("TKMNPC").find(second) != std::string_view::npos &&
      IsConsonant(first) && first != 'S') {
    return true;
  }
  if (first == 'Y' && IsConsonant(second)) return true;
  if (word.ends_with("QU")) return true;
  for (std::string_view pair : {"IW", "IY", "YI", "UW", "UY", "UH", "IH"}) {
    if (word.find(pair) != std::string::npos) return true;
  }
  return word.starts_with("IL") || first == 'X';
}

// One letter step: what may come next depends on the last two letters.
void AppendLetter(const NameTables& tables, Random& rng, std::string& word, char last, char prev) {
  char next = 0;
  if (!IsConsonant(last)) {
    if (!IsConsonant(prev)) {
      next = PickChar(tables, rng, "BCDFGKLMNPRST");
    } else {
      const bool consonant = DrawBelow(rng, 0.9f);
      next = !word.ends_with("QU") && consonant
                 ? PickChar(tables, rng, "BCDFGHJKLMNPQRSTVWX")
                 : PickChar(tables, rng, VowelFollowers(last));
    }
  } else if (IsConsonant(prev)) {
    next = PickChar(tables, rng, last == 'Y' ? "BCDFGKLMNPRSTVXZ" : "AEIOU");
  } else if (DrawBelow(rng, 0.2f)) {
    next = last == 'Q' ? 'U' : PickChar(tables, rng, "AEIOU");
  } else {
    next = PickChar(tables, rng, ConsonantFollowers(last));
  }
  if (next != 0) word += next;
}

// Steps 1.1 to 1.4: upper-case letters only, built again until no rule rejects it.
std::string BuildWord(const NameTables& tables, Random& rng, int minLetters, int maxLetters,
                      const std::function<void()>& letterStep) {
  std::string word;
  do {
    word.assign(1, static_cast<char>('A' + Int(rng.Draw() * 26)));
    char last = word[0];
    char prev = 0;
    const int extra = Int(rng.Draw() * (maxLetters - minLetters + 1)) + minLetters - 1;
    for (int i = 0; i < extra; ++i) {
      if (letterStep) letterStep();
      AppendLetter(tables, rng, word, last, prev);
      prev = last;
      last = word.back();
    }
  } while (Rejected(word));
  return word;
}

bool NeedsEnding(const std::string& word, bool drewLow) {
  if (drewLow || word.size() < 4) return true;
  return IsConsonant(word[word.size() - 2]) && IsConsonant(word.back());
}

}  // namespace

void SetupNames(NameTables& tables) {
  constexpr std::array<std::int16_t, 26> kWeights = {9, 2, 2, 4, 12, 2, 3, 2, 9, 1, 1, 4, 2,
                                                     6, 8, 2, 1, 6, 4, 6, 4, 2, 2, 1, 2, 1};
  for (std::size_t i = 0; i < kWeights.size(); ++i) tables.LetterWeights[i + 1] = kWeights[i];
  tables.LetterWeights[0] = 0;

  static constexpr std::array<std::string_view, 25> kWords = {
      "Upper", "Lower", "Old", "New", "San", "Costa", "North", "South", "East",
      "West",  "tia",   "lia", "way", "land", "ton", "burg", "ary", "age",
      "ia",    "any",   "ica", "ania", "Isle", "Island", "The Isle of"};
  tables.NameWords[0].clear();
  for (std::size_t i = 0; i < kWords.size(); ++i) tables.NameWords[i + 1] = kWords[i];
}

std::string PickLetter(const NameTables& tables, Random& rng, std::string_view pool) {
  const char letter = PickChar(tables, rng, pool);
  return letter == 0 ? std::string() : std::string(1, letter);
}

std::string MakeName(const NameTables& tables, Random& rng, int minLetters, int maxLetters,
                     bool allowPrefix, const std::function<void()>& letterStep) {
  std::string name = BuildWord(tables, rng, minLetters, maxLetters, letterStep);

  const bool drewLow = DrawBelow(rng, 0.15f);
  if (NeedsEnding(name, drewLow)) {
    const bool afterConsonant = IsConsonant(name.back()) && name.back() != 'Y';
    const int first = afterConsonant ? kFirstConsonantEnding : kFirstVowelEnding;
    name += tables.NameWords[static_cast<std::size_t>(Int(rng.Draw() * kEndings) + first)];
  }

  for (std::size_t i = 0; i < name.size(); ++i) {
    const char ch = name[i];
    if (i == 0 && ch >= 'a' && ch <= 'z') name[i] = static_cast<char>(ch - 'a' + 'A');
    if (i > 0 && ch >= 'A' && ch <= 'Z') name[i] = static_cast<char>(ch - 'A' + 'a');
  }

  if (allowPrefix && DrawBelow(rng, 0.13f)) {
    const int index = Int(rng.Draw() * kLeadingWords) + kFirstLeadingWord;
    name = tables.NameWords[static_cast<std::size_t>(index)] + " " + name;
  }
  return name;
}

}  // namespace tumbra
