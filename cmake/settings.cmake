# What a publisher sets with -D. The sources read it from "build_settings.h".
set(SAVE_SECRET "hollinar-save-guard-1" CACHE STRING "Signs the saves; builds that share saves need the same text")

# The menu hides the entry of an address that is empty.
set(STORE_PAGE_URL "https://play.google.com/store/apps/details?id=com.hollinar.forklift" CACHE STRING "The game's page in the store")
set(DEVELOPER_PAGE_URL "" CACHE STRING "The publisher's page in the store")
set(OTHER_GAME_URL "" CACHE STRING "The store page of the publisher's other game")
set(TRANSLATION_SITE_URL "" CACHE STRING "Where players can help with the translations")

configure_file(cmake/build_settings.h.in generated/build_settings.h @ONLY)
