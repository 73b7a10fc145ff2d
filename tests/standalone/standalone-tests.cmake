# The Standalone app in a real X window (Xvfb) with an ALSA device that needs no sound card.
add_test(NAME standalone
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/standalone/standalone-app.sh $<TARGET_FILE:Orvane_Standalone>
            $<TARGET_FILE:orvane-host> ${ORVANE_BUNDLE_DIR})
set_tests_properties(standalone PROPERTIES SKIP_RETURN_CODE 77)
