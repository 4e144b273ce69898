# What a publisher sets with -D. The sources read it from "build_settings.h".
set(SAVE_SECRET "hollinar-save-guard-1" CACHE STRING "Signs the saves; builds that share saves need the same text")

configure_file(cmake/build_settings.h.in generated/build_settings.h @ONLY)
