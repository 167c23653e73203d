# The Debian package (scripts/package): the program in /usr/lib/varaqon-ebook with its
# application library in data/ beside it (where the program looks for it), started as
# /usr/bin/varaqon-ebook, a link to it; a desktop entry and the icon.
include(GNUInstallDirs)

set(EBOOK_PACKAGE_NAME varaqon-ebook)
set(EBOOK_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/${EBOOK_PACKAGE_NAME})

install(TARGETS ebook RUNTIME DESTINATION ${EBOOK_INSTALL_DIR})
install(TARGETS app LIBRARY DESTINATION ${EBOOK_INSTALL_DIR}/data)
# The link resolves to the program, whose folder is then /usr/lib/varaqon-ebook.
install(CODE "
  set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${EBOOK_PACKAGE_NAME}\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(CREATE_LINK ../${CMAKE_INSTALL_LIBDIR}/${EBOOK_PACKAGE_NAME}/ebook \"\${link}\" SYMBOLIC)
")
install(FILES ${CMAKE_SOURCE_DIR}/host/resources/varaqon-ebook.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/host/resources/varaqon-ebook.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${EBOOK_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${EBOOK_VERSION_TEXT})
set(CPACK_PACKAGE_VENDOR "Varaqon")
set(CPACK_PACKAGE_CONTACT "Varaqon <support@varaqon.uz>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Varaqon eBook: e-books and audiobooks of the Varaqon shop")
set(CPACK_PACKAGE_DESCRIPTION
    "Browse the Varaqon shop's catalogue, buy titles, download and read e-books offline and "
    "listen to audiobooks, in Uzbek (Latin or Cyrillic) or Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://varaqon.uz")
# Libraries the program and the application library link against, found by dpkg-shlibdeps;
# what they load at run time is listed by hand: the QML modules of the screens, the fonts,
# the audio back end and the image formats.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtqml, qml6-module-qtqml-workerscript, qml6-module-qtquick, \
qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, \
qml6-module-qtquick-window, qml6-module-qtquick-shapes, qml6-module-qtquick-dialogs, \
qml6-module-qtmultimedia, qml6-module-qt5compat-graphicaleffects, libqt6svg6, \
qt6-image-formats-plugins, fonts-inter, fonts-hosny-amiri, gstreamer1.0-plugins-base, \
gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-pulseaudio, gnome-keyring")
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
