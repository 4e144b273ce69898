install(TARGETS hollinar RUNTIME DESTINATION bin)
# The sources of what is baked stay behind.
install(DIRECTORY assets DESTINATION share/hollinar REGEX "\\.(svg|abc|fx)$" EXCLUDE)
install(DIRECTORY ${BAKED} DESTINATION share/hollinar)
install(FILES assets/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME hollinar.svg)
# The menu entry names the program by its full path, which is known only when `--prefix` is: ~/.local/bin, say, is
# not on every desktop's search path.
install(CODE "
  set(HOLLINAR_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/bin/hollinar\")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/hollinar.desktop.in ${PROJECT_BINARY_DIR}/hollinar.desktop @ONLY)
  file(INSTALL ${PROJECT_BINARY_DIR}/hollinar.desktop DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\")
")
