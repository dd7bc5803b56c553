// Questions of the chat bot's training data, one of every shipped topic file,
// with the topic they belong to; odd questions, which must get a whole
// sentence too; and questions on no topic.
'use strict';

module.exports = {
  TRAINING_QUESTIONS: [
    { topic: 'science', text: 'How far is the sun' },
    { topic: 'profile', text: 'What is your name' },
    { topic: 'money', text: 'What is a bank' },
    { topic: 'greetings', text: 'Good morning' },
    { topic: 'food', text: 'What is cheese' },
    { topic: 'history', text: 'Who built the pyramids' },
    { topic: 'ai', text: 'What is machine learning' },
  ],
  // No word that any vocabulary knows: the fallback sentence.
  UNKNOWN_WORDS: ['', '???', 'Привет, как дела', '🙂 🤖 🙂', 'xqzvv blorftt gnnarp'],
  // Known words but odd questions: punctuation, one word, repetition, a very
  // long text, markup, numbers, topics the bot does not have.
  ODD_QUESTIONS: [
    '?!?! sun ...', 'the', 'money money money money money money money money money money money money',
    `${'tell me about the history of bread and money and science and robots '.repeat(8)}please`,
    '<script>alert(1)</script> hello', '1 2 3 4 5', "what's the weather like in paris tomorrow",
    'can you recommend a good movie', 'constructor __proto__ toString',
  ],
  // Questions on none of the topics from data/classification/off_topic.txt,
  // which the classifier learns to give no clear topic: the fallback.
  OFF_TOPIC: [
    'will it rain this afternoon', 'set an alarm for seven', 'which team won the league last year',
    'how do i get to the train station', 'my dog keeps barking at night', "what's on tv tonight",
  ],
};
