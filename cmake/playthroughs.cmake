# Whole games played by the autoplayer, as tests: dolgaran_playthrough(<name> <its arguments>...).
function(dolgaran_playthrough name)
  add_test(NAME play.${name} COMMAND dolgaran-autoplay ${ARGN})
  set_tests_properties(play.${name} PROPERTIES TIMEOUT 600)
endfunction()
add_dependencies(tests dolgaran-autoplay)

foreach(hero RANGE 1)
  # The first stage must be winnable on its own merits, in every style.
  foreach(style RANGE 2)
    dolgaran_playthrough(stage1.hero${hero}.style${style} stage 1 --hero ${hero} --style ${style} --mode 1)
  endforeach()

  # Every stage can be brought to its end, on Easy and on Hell. The styles take turns.
  foreach(stage RANGE 1 9)
    foreach(mode 1 5)
      math(EXPR style "(${stage} + ${hero} + ${mode}) % 3")
      dolgaran_playthrough(stage${stage}.hero${hero}.mode${mode}.assisted
                           stage ${stage} --hero ${hero} --style ${style} --mode ${mode} --assist)
    endforeach()
  endforeach()
endforeach()

foreach(seed RANGE 1 10)
  dolgaran_playthrough(story.seed${seed} story --seed ${seed})
endforeach()
dolgaran_playthrough(tour tour)

foreach(seed RANGE 1 3)
  dolgaran_playthrough(monkey.seed${seed} monkey --frames 100000 --seed ${seed})
endforeach()
