# Install rules of the two programs and what they need beside them, and the Debian package
# sicom-ms made from them:
#     cmake --build build --target package      (or: cd build && cpack -G DEB)
# gives build/sicom-ms_<version>_<arch>.deb, installed with "apt install ./sicom-ms_*.deb".
#
# Layout (under /usr): bin/sicom-ms and bin/sicom-ms-cli; share/sicom-ms/schema (the database
# scripts) and share/sicom-ms/reference (the court's tables), found by the programs relative to
# their own folder (src/data/InstalledFiles.h); the desktop entry and the icon; the manual pages
# made from the programs' --help; the copyright and changelog files Debian asks for.

set(SICOM_SHARE_DIR "${CMAKE_INSTALL_DATADIR}/sicom-ms")
set(SICOM_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/sicom-ms")
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS sicom-ms sicom-ms-cli RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${SICOM_SCHEMA_DIR}/" DESTINATION "${SICOM_SHARE_DIR}/schema"
    FILES_MATCHING PATTERN "*.sql")
install(DIRECTORY "${SICOM_REFERENCE_DIR}/" DESTINATION "${SICOM_SHARE_DIR}/reference"
    FILES_MATCHING PATTERN "*.xml" PATTERN "*.XML")

# Desktop entry (menu "Office") and the icon in the sizes drawn, plus the scalable drawing.
install(FILES "${CMAKE_SOURCE_DIR}/resources/sicom-ms.desktop"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
foreach(size 16 32 48 64 256)
    install(FILES "${CMAKE_SOURCE_DIR}/resources/icons/sicom-ms-${size}.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
        RENAME sicom-ms.png)
endforeach()
install(FILES "${CMAKE_SOURCE_DIR}/resources/icons/sicom-ms.svg"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

# Manual pages from the programs' own help, rebuilt whenever a program changes.
set(man_dir "${CMAKE_BINARY_DIR}/man")
add_custom_command(OUTPUT "${man_dir}/sicom-ms-cli.1.gz"
    COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:sicom-ms-cli> -DGUI=$<TARGET_FILE:sicom-ms>
            -DOUT=${man_dir} -DVERSION=${PROJECT_VERSION}
            -P "${CMAKE_SOURCE_DIR}/cmake/ManPages.cmake"
    DEPENDS sicom-ms-cli sicom-ms "${CMAKE_SOURCE_DIR}/cmake/ManPages.cmake"
    COMMENT "Manual pages from the programs' --help")
add_custom_target(sicom-man-pages ALL DEPENDS "${man_dir}/sicom-ms-cli.1.gz")
install(DIRECTORY "${man_dir}/" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1"
    FILES_MATCHING PATTERN "*.1.gz")

# Debian's copyright file and the package's changelog (compressed without a timestamp).
set(SICOM_MAINTAINER "${SICOM_SUPPLIER_NAME} <${SICOM_SUPPLIER_EMAIL}>")
configure_file("${CMAKE_SOURCE_DIR}/packaging/copyright.in" "${CMAKE_BINARY_DIR}/doc/copyright"
    @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/packaging/changelog.in" "${CMAKE_BINARY_DIR}/doc/changelog"
    @ONLY)
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/doc/changelog.gz"
    COMMAND gzip -9n -c "${CMAKE_BINARY_DIR}/doc/changelog" > "${CMAKE_BINARY_DIR}/doc/changelog.gz"
    DEPENDS "${CMAKE_BINARY_DIR}/doc/changelog")
add_custom_target(sicom-changelog ALL DEPENDS "${CMAKE_BINARY_DIR}/doc/changelog.gz")
install(FILES "${CMAKE_BINARY_DIR}/doc/copyright" "${CMAKE_BINARY_DIR}/doc/changelog.gz"
    DESTINATION "${SICOM_DOC_DIR}")

# The package. Qt, libzip and the C++ runtime come from the programs' own links
# (dpkg-shlibdeps); what they load at run time is named here: the Firebird driver of QtSql and
# the Firebird client it opens, the embedded engine, isql (the installation command creates the
# database with it), and Qt's platform plugins for the desktop program.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "sicom-ms")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "${SICOM_SUPPLIER_NAME}")
set(CPACK_PACKAGE_CONTACT "${SICOM_SUPPLIER_EMAIL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "prestação de contas municipal ao TCE/MS (SICOM)")
set(CPACK_PACKAGE_DESCRIPTION
    "Módulo SICOM-MS da suíte de contabilidade pública municipal: gera, confere e\n"
    "compacta os arquivos de prestação de contas exigidos pelo Tribunal de Contas\n"
    "do Estado de Mato Grosso do Sul (planejamento e balancetes mensais) a partir\n"
    "da base Firebird do exercício.\n"
    "\n"
    "Traz o programa de janelas sicom-ms, o programa de linha de comando\n"
    "sicom-ms-cli (que também cria uma instalação nova: sicom-ms-cli instalar),\n"
    "a estrutura da base de dados e as tabelas de referência do tribunal.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SICOM_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-ibase, libfbclient2, firebird3.0-server-core, firebird3.0-utils, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
include(CPack)
