<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>notices/about_background</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program is meant to help pupils learn mathematics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is based on curriculum outcomes and does not replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>learning in the classroom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightway Learning is not responsible for any use of this program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notices/about_title_banner</name>
    <message>
        <source>Kelbo Radezo Ruda Brightway</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notices/areyousure_background</name>
    <message>
        <source>Are you sure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you want to quit?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notices/class_play_button</name>
    <message>
        <source>Play As A Class</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notices/go_back_button</name>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notices/go_back_enter_name_button</name>
    <message>
        <source>Go Back And Enter A Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notices/no_button</name>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notices/nofacts_background</name>
    <message>
        <source>Uh Oh!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It looks like you forgot to choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the math facts you want to work on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press OK to go back and choose.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notices/noname_background</name>
    <message>
        <source>Whoops?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No name was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notices/ok_button</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notices/opps_background</name>
    <message>
        <source>Whoops!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of the questions are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>still unanswered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is still time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to answer them!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notices/printedtofile_background</name>
    <message>
        <source>Saved As A File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer was found, so the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was saved as a PDF file in the</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>results folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notices/printfailed_background</name>
    <message>
        <source>Not Printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry! The page could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please tell your teacher.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notices/savecomplete_background</name>
    <message>
        <source>Save Complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your results have been saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to the program folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please press OK to continue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notices/savecomplete_folder_background</name>
    <message>
        <source>Save Complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your results have been saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to the folder named below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please press OK to continue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notices/savefailed_background</name>
    <message>
        <source>Not Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry! Your results could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please tell your teacher.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notices/version_plate</name>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notices/website_link</name>
    <message>
        <source>Visit us online!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://www.brightway-learning.example/radezo-ruda</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notices/yes_button</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/back_hundreds</name>
    <message>
        <source>Hundreds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ones</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/back_ones</name>
    <message>
        <source>Ones</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/back_tens</name>
    <message>
        <source>Tens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ones</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/check_answer_button</name>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/class_play_button</name>
    <message>
        <source>Play As A Class</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/correct_banner</name>
    <message>
        <source>Correct!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/easier_background</name>
    <message>
        <source>Hi There!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to try</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an easier level?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/erase_answer_button</name>
    <message>
        <source>Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/erase_name_button</name>
    <message>
        <source>Erase Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/facts_panel</name>
    <message>
        <source>Step 1: Choose the facts you want to review</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/go_back_button</name>
    <message>
        <source>Go Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/go_easier_button</name>
    <message>
        <source>Go To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easier Level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/go_harder_button</name>
    <message>
        <source>Go To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/harder_background</name>
    <message>
        <source>Hi There!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to try</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a more challenging level?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/level_panel</name>
    <message>
        <source>Step 3: Choose your level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 is easiest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 is difficult</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/name_panel</name>
    <message>
        <source>Step 2: Enter your name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or play as a class</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/num_correct_banner</name>
    <message>
        <source>Number of Questions Correct</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/num_incorrect_banner</name>
    <message>
        <source>Number of Questions Incorrect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/op_addition</name>
    <message>
        <source>Addition</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/op_addition_ticked</name>
    <message>
        <source>Addition</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/op_allfacts</name>
    <message>
        <source>All Facts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/op_allfacts_ticked</name>
    <message>
        <source>All Facts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/op_division</name>
    <message>
        <source>Division</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/op_division_ticked</name>
    <message>
        <source>Division</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/op_multiplication</name>
    <message>
        <source>Multiplication</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/op_multiplication_ticked</name>
    <message>
        <source>Multiplication</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/op_subtraction</name>
    <message>
        <source>Subtraction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/op_subtraction_ticked</name>
    <message>
        <source>Subtraction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/place_hundreds</name>
    <message>
        <source>Hundreds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/place_ones</name>
    <message>
        <source>Ones</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/place_tens</name>
    <message>
        <source>Tens</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/setup_background</name>
    <message>
        <source>Practise Your Mental Math Facts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/sorry_banner</name>
    <message>
        <source>Sorry!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/start_button</name>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/stay_button</name>
    <message>
        <source>Stay At</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>review/time_plate</name>
    <message>
        <source>Time In Seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell/about_button</name>
    <message>
        <source>About This Program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell/exit_button</name>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell/main_background</name>
    <message>
        <source>Kelbo Radezo Ruda Brightway</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell/practice_button</name>
    <message>
        <source>Practise Your</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mental Math Facts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell/print_results_button</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell/save_results_button</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell/start_button</name>
    <message>
        <source>Start Radezo Ruda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice Assessment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>timedtest/class_play_button</name>
    <message>
        <source>Play As A Class</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>timedtest/done_button</name>
    <message>
        <source>I&apos;m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>timedtest/enter_name</name>
    <message>
        <source>Please enter your name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>timedtest/erase_all_button</name>
    <message>
        <source>Erase All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>timedtest/erase_answer_button</name>
    <message>
        <source>Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>timedtest/get_ready</name>
    <message>
        <source>Relax and Good Luck!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test will begin in..</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>timedtest/intro_page1</name>
    <message>
        <source>How This Test Works:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>timedtest/intro_page2</name>
    <message>
        <source>How This Test Works:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- You will be given 15 questions.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>timedtest/intro_page3</name>
    <message>
        <source>How This Test Works:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- You will be given 15 questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- You will only have 1 minute (60 seconds) to answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL of the questions.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>timedtest/intro_page4</name>
    <message>
        <source>How This Test Works:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- You will be given 15 questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- You will only have 1 minute (60 seconds) to answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL of the questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Please answer each question in the box /</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line provided.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>timedtest/intro_page5</name>
    <message>
        <source>How This Test Works:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- You will be given 15 questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- You will only have 1 minute (60 seconds) to answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL of the questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Please answer each question in the box /</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line provided.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>easily first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>timedtest/next_button</name>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>timedtest/start_banner</name>
    <message>
        <source>START</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>timedtest/start_test_button</name>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>timedtest/time60</name>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
