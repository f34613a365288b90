# Where an installation puts orvocal, on Linux: the program in bin/, the plug-in and the stand-in
# library it runs on in lib/orvocal/, found through RUNPATHs relative to the files themselves, so
# that the tree works wherever it is copied; the manual page, the bash completion and the README
# in share/. The build tree keeps its absolute RUNPATHs.
set(ORVO_INSTALL_LIBDIR lib/orvocal)

set_target_properties(orvocal PROPERTIES INSTALL_RPATH "$ORIGIN/../${ORVO_INSTALL_LIBDIR}")
set_target_properties(OrvoCalDxl win32posix PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS orvocal RUNTIME DESTINATION bin)
install(TARGETS OrvoCalDxl win32posix LIBRARY DESTINATION ${ORVO_INSTALL_LIBDIR})
install(FILES README.md LICENSE DESTINATION share/doc/orvocal)
install(FILES ${ORVO_MANUAL_PAGE_GZ} DESTINATION share/man/man1)
install(FILES ${ORVO_BASH_COMPLETION} DESTINATION share/bash-completion/completions RENAME orvocal)
