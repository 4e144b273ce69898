find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 glesv2 stb bullet freetype2 harfbuzz icu-uc icu-i18n openal vorbisfile libcrypto fmt spdlog)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

add_library(hollinar_dependencies INTERFACE)
target_link_libraries(hollinar_dependencies INTERFACE
    PkgConfig::LIBRARIES glm::glm nlohmann_json::nlohmann_json CLI11::CLI11)
