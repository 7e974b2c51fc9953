# The settings of a build. Change one with, for example, cmake --preset release -DDOLGARAN_RANKING_URL=https://...
set(DOLGARAN_CREDIT_NAME "Corvellan" CACHE STRING "The name credited in the staff roll")
set(DOLGARAN_CREDIT_NOTICE "© Corvellan" CACHE STRING "The last line of the staff roll")
set(DOLGARAN_SITE_URL "" CACHE STRING "The maker's site")
set(DOLGARAN_ANDROID_STORE_URL "" CACHE STRING "The game's Android store page")
set(DOLGARAN_IOS_STORE_URL "" CACHE STRING "The game's iOS store review page")
set(DOLGARAN_RANKING_URL "" CACHE STRING "The ranking server's script")
set(DOLGARAN_ADVERT_ID "" CACHE STRING "The game's identifier at the advertising service")

configure_file(src/app/build_settings.h.in generated/app/build_settings.h @ONLY)
