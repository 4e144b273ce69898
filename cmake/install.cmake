install(TARGETS hollinar RUNTIME DESTINATION bin)
# The sources of what is baked stay behind.
install(DIRECTORY assets DESTINATION share/hollinar REGEX "\\.(svg|abc|fx)$" EXCLUDE)
install(DIRECTORY ${BAKED} DESTINATION share/hollinar)
install(FILES assets/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME hollinar.svg)
install(FILES cmake/hollinar.desktop DESTINATION share/applications)
