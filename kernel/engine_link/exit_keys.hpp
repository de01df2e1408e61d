#pragma once
// The EXIT declarations in use: which keys end a following MENU or INPUT and
// what their replies hold (A: the key alone, V: the key and the value line,
// I: the key does not end the entry).

#include <string_view>

namespace koba::exit_keys {

inline constexpr std::string_view kMainMenu = "ESC=A,FK9=I";
inline constexpr std::string_view kMenu = "ESC=A";
inline constexpr std::string_view kForm = "TAB=V,ESC=A,FK3=V,FK5=V,FK9=V";
inline constexpr std::string_view kFirstPage = "TAB=V,ESC=A,FK3=V,FK5=V,FK9=V,PGD=V";
inline constexpr std::string_view kLastPage = "TAB=V,ESC=A,FK3=V,FK5=V,FK9=V,PGU=V";
inline constexpr std::string_view kMiddlePage = "TAB=V,ESC=A,FK3=V,FK5=V,FK9=V,PGD=V,PGU=V";
inline constexpr std::string_view kResultPage = "ESC=A,FK9=V,PGD=V,PGU=V";
inline constexpr std::string_view kSchedulePage = "ESC=A,FK5=V,FK9=V,PGD=V,PGU=V";

}  // namespace koba::exit_keys
