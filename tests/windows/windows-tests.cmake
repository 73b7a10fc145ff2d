# The Windows build's checks, run under Wine by scripts/windows/check.sh (the tests above run
# through the toolchain's emulator). The Linux build beside it is the reference its renders,
# imports, states and refusals are compared with.

# SHA-256 of a file by another program: Linux's sha256sum, which Wine cannot start.
set_tests_properties(unit PROPERTIES ENVIRONMENT
    "GTEST_FILTER=-SofaImportIdentityTest.NamesTheProfileAfterTheFileAndHashesItsBytes")
