# What `cmake --install` copies. The app finds its module and content from its own place, so the folders are fixed
# rather than those of GNUInstallDirs, and the whole prefix can be moved.

install(TARGETS pimble RUNTIME DESTINATION bin)
install(TARGETS pimble_video LIBRARY DESTINATION lib/pimble)
install(DIRECTORY "${PIMBLE_CONTENT_DIR}/" DESTINATION share/pimble/content PATTERN ".*" EXCLUDE)
install(FILES "${PIMBLE_CONTENT_DIR}/sprites/ui/app-icon.png"
        DESTINATION share/icons/hicolor/512x512/apps RENAME pimble.png)
install(FILES src/app/pimble.desktop DESTINATION share/applications)
install(FILES THIRD_PARTY.md DESTINATION share/doc/pimble)
