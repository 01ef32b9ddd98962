// The string literals of the game's sources, read as they stand
// (TOVALUNE_SOURCE_DIR), for the tests that check what the code names.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "asset_tree.h"

namespace sourcetext {

namespace fs = std::filesystem;
using assettree::slurp;
using assettree::sourceDir;

// A string literal of a source file (adjacent literals joined) and where it starts.
struct Literal {
  std::string text;
  std::string where;  // "game/x.cpp:12"
};

// The string literals of one C++ file, outside comments. Escapes other than
// \" and \\ are kept as written: asset paths have none.
inline std::vector<Literal> literalsOf(const std::string& src, const std::string& file) {
  std::vector<Literal> out;
  int line = 1;
  bool joinable = false;  // only blanks since the last literal ended
  size_t i = 0;
  const size_t n = src.size();
  while (i < n) {
    char c = src[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (c == '/' && i + 1 < n && src[i + 1] == '/') {
      while (i < n && src[i] != '\n') ++i;
      joinable = false;
    } else if (c == '/' && i + 1 < n && src[i + 1] == '*') {
      size_t end = src.find("*/", i + 2);
      end = end == std::string::npos ? n : end + 2;
      for (; i < end; ++i) line += src[i] == '\n';
      joinable = false;
    } else if (c == 'R' && i + 1 < n && src[i + 1] == '"' && (i == 0 || !std::isalnum(uint8_t(src[i - 1])))) {
      // R"delim( ... )delim"
      size_t open = src.find('(', i + 2);
      if (open == std::string::npos) break;
      std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
      size_t end = src.find(close, open + 1);
      if (end == std::string::npos) end = n;
      std::string text = src.substr(open + 1, end - open - 1);
      if (joinable && !out.empty()) out.back().text += text;
      else out.push_back({text, file + ":" + std::to_string(line)});
      for (size_t k = i; k < std::min(n, end + close.size()); ++k) line += src[k] == '\n';
      i = std::min(n, end + close.size());
      joinable = true;
    } else if (c == '"') {
      std::string text;
      const int at = line;
      for (++i; i < n && src[i] != '"' && src[i] != '\n'; ++i) {
        if (src[i] == '\\' && i + 1 < n && (src[i + 1] == '"' || src[i + 1] == '\\')) ++i;
        text += src[i];
      }
      ++i;
      if (joinable && !out.empty()) out.back().text += text;
      else out.push_back({text, file + ":" + std::to_string(at)});
      joinable = true;
    } else if (c == '\'' && !(i > 0 && std::isxdigit(uint8_t(src[i - 1])))) {
      // a character literal (a quote after a digit separates digits: 1'000)
      for (++i; i < n && src[i] != '\'' && src[i] != '\n'; ++i)
        if (src[i] == '\\') ++i;
      ++i;
      joinable = false;
    } else {
      if (!std::isspace(uint8_t(c))) joinable = false;
      ++i;
    }
  }
  return out;
}

// Every string literal in game/**/*.{h,cpp}.
inline const std::vector<Literal>& codeLiterals() {
  static const std::vector<Literal> all = [] {
    std::vector<Literal> out;
    const fs::path root = sourceDir();
    if (root.empty() || !fs::exists(root / "game")) return out;
    std::vector<fs::path> files;
    for (auto& e : fs::recursive_directory_iterator(root / "game")) {
      const auto ext = e.path().extension();
      if (e.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
      auto lits = literalsOf(slurp(f), fs::relative(f, root).generic_string());
      out.insert(out.end(), lits.begin(), lits.end());
    }
    return out;
  }();
  return all;
}

}  // namespace sourcetext
