// Questions of the chat bot's training data, one of every shipped topic file,
// with the topic they belong to.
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
};
